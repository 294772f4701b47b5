/*
 * Fills a sheet made from a template with a picture and a text, then answers its taps. The sheet's
 * data and callback must be set before showContent runs. Saving and copying leave the sheet open
 * and note their result, and closing hands the last one to the callback.
 */
#include "platform/share_sheet.h"

#include "platform/platform.h"
#include "platform/system_overlay.h"

namespace {

class ShareSheet final : public SystemOverlay {
public:
    Ref<SpriteRenderer> picture;
    Ref<Label> caption, status;
    NodeRef save, copy, close;

    // Kept as read, so that saving writes the same bytes without encoding them again.
    Bytes png;
    std::string text;
    std::function<void(const ShareResult&)> onClosed;

    void showContent() {
        // Only the caption loses its line breaks; copyText still copies them.
        caption->text = replaceAll(text, "\n", "");
        const std::optional<Image> image = Image::decodePng(png);
        // Without a picture that decodes there is nothing to save, but the text can still be
        // copied.
        save->setActive(image.has_value());
        if (!image) return;
        // Fits the picture whole into the space the template gives it: 1200x800 in 300x400 takes
        // 0.25. That space is overwritten below, so a second call would measure the fitted size
        // instead.
        const float scale = std::min(picture->size.x / image->width, picture->size.y / image->height);
        picture->sprite = makeSprite(*image);
        picture->size = picture->sprite->size * scale;
    }

    void onTap(SceneNode& target) override {
        if (save == &target) savePicture();
        if (copy == &target) copyText();
        if (close == &target) onBack();
    }

    void onBack() override {
        Destroy(node);
        onClosed(result);
    }

private:
    void savePicture() {
        const DateTime now = engine().clock.localNow();
        DataFolder pictures(engine().app.picturesFolder);
        const std::string stem = fmt::format("photo_{:04}{:02}{:02}_{:02}{:02}{:02}", now.year, now.month, now.day,
                                             now.hour, now.minute, now.second);
        std::string name = stem + ".png";
        // A second picture within the same second gets "_2", the next "_3".
        for (int copies = 2; pictures.exists(name); ++copies) name = fmt::format("{}_{}.png", stem, copies);

        const bool isSaved = pictures.replace(name, png);
        // A failed save leaves the result of an earlier success standing.
        if (isSaved) result = {true, "pictures"};
        status->text = isSaved ? Text{"ほぞんしました\n{}", "Saved as\n{}"}.format(pictures.pathOf(name).string())
                               : Text{"ほぞんできませんでした", "The picture could not be saved."}.str();
    }

    void copyText() {
        engine().desktop.setClipboard(text);
        result = {true, "clipboard"};
        status->text = Text{"コピーしました", "Copied."};
    }

    ShareResult result;
};

SCRIPT_TYPE(ShareSheet, NodeScript) {
    STORED(picture, caption, status, save, copy, close);
}

} // namespace

NodeRef openShareSheet(const std::filesystem::path& picture, const std::string& text,
                       std::function<void(const ShareResult&)> onClosed) {
    const Ref<ShareSheet> sheet = SystemOverlay::open("Prefabs/Platform/ShareSheet")->get<ShareSheet>();
    sheet->png = readFile(picture, Image::MOST_PNG_BYTES).value_or(Bytes());
    sheet->text = text;
    sheet->onClosed = std::move(onClosed);
    sheet->showContent();
    return sheet->node;
}
