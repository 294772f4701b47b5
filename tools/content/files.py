"""Files that the game reads as they are."""


def build(context):
    for source in context.by_name("file", context.sources("files")).values():
        context.write(source.name, source.path.read_bytes())
