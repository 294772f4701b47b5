"""The content compiler: turns content/ into the resources that the game reads. See docs/content.md."""
