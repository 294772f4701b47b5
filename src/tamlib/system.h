#pragma once

#include "platform/image.h"
#include "tamlib/byte_codec.h"
#include "tamlib/game_clock.h"
#include "tamlib/id_code.h"
#include "tamlib/node_tools.h"
#include "tamlib/scene_slots.h"
#include "tamlib/text_tools.h"
#include "tamlib/touch_input.h"

class TamLib_Graphics;

/// The library's system services under one name. Each subject is a base class with a header of its own.
class TamLib_System final : public NodeScript,
                            public ByteCodec,
                            public GameClock,
                            public IdCode,
                            public NodeTools,
                            public SceneSlots,
                            public TextTools,
                            public TouchInput {
public:
    TamLib_System();

    void begin() override { enableTouch(); }
    /// Samples the touches, whether or not the tests are enabled.
    void tick() override;

    /// A packaged binary file by its path without the extension. Throws when there is none.
    static Bytes getLoadResourceBuffer(const std::string& fileName);

    // Picture files, named relative to the data folder. A missing or undecodable one loads as nothing.
    static std::optional<Image> LoadPNG(const std::string& filePath);
    static SpriteRef LoadSprite(const std::string& path);
    /// False when the file could not be written; an old one is then kept.
    static bool SaveTextureToPNG(const Image& texture, const std::string& filePath);

    /// The English word wrap of a marked-up text, and the measure it uses.
    static std::string setEnglishScripte(const std::string& message, int maxWidth, int maxRow, Ref<TamLib_Graphics> g,
                                         int fontSize);
    static float GetMessageLineWidth(const std::string& checkStr, Ref<TamLib_Graphics> g, int fontSize);

private:
    std::int64_t touchMillis() const override { return currentTimeMillis(); }
};
