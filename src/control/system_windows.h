#pragma once

#include <string>

#include "platform/ref.h"

/// The plain ways of telling the player something: the banner, a question, a help page, stock lines.
class SystemWindows {
public:
    /// Shows the banner, in place of any other, and returns its width. Nothing shows before the room exists.
    float DispSystemMessage(const std::string& text, bool timed, int rows = 1);
    void RemoveSysMessage();
    /// Each frame: while the keyboard is open, the banner, which may say what it asks for, stands above it.
    void KeepBannerAboveKeyboard();
    static float BannerHeight(int rows) { return rows * 70.f + 40; }
    /// How long a timed banner of that many rows stays.
    static int BannerFrames(int rows) { return rows * 80 + 10; }

    /// The question of the loading scene. Its buttons report BTN_YES and BTN_NO.
    void EntryYesNoButton(const std::string& message);
    /// Adds the button that reports BTN_USE.
    void ShowYesNoThirdButton() const;
    void RemoveYesNoNutton();

    /// Opens the page "Help/Text/<page>".
    void OpenHelpPage(const std::string& page);
    void RemoveHelpWindow();

    std::string CreateGetItemMessage(const std::string& name) const;
    std::string SetTalkBuyXX(const std::string& name) const;
    std::string SetTalkBoughtXX(const std::string& name) const;
    std::string SetTalkEnoughXX(const std::string& name) const;
    /// `menu` is an AddQuest.
    std::string SetTalkAddQuest(int menu, const std::string& title) const;
    /// Says it at once.
    void SetTalkErrorAd() const;

    int systemMesTimer = 0;              ///< frames until a timed banner hides
    float bannerHeight = 0, bannerY = 0; ///< of the banner shown, where it was put for the screen below
    NodeRef tempYesNo;
    NodeRef helpWindowObj;
};
