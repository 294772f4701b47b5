/*
 * Loads each template under Scenes and Prefabs in both languages and has it verify itself,
 * recording a failure with its path and going on, so that one run can name several broken
 * templates.
 */
#include "support/test_engine.h"

using TemplatesTest = EngineTest;

TEST_F(TemplatesTest, EveryTemplateSuitsTheScriptsThatItNames) {
    for (const char* folder : {"Scenes", "Prefabs"}) {
        const List<std::string> paths = resources::list(folder, ".node");
        ASSERT_FALSE(paths.empty());
        for (const Language language : {Language::Japanese, Language::English}) {
            setCurrentLanguage(language);
            for (const std::string& path : paths) {
                try {
                    NodeTemplate::load(path)->verify();
                } catch (const std::exception& error) {
                    ADD_FAILURE() << path << ": " << error.what();
                }
            }
        }
    }
}
