#pragma once

/// Effects over the whole screen. Colours are EColor values and times are frames.
class ScreenEffects {
public:
    void SetBGFlash(int fCol, int fCount) const;
    /// Fades from clear to the colour.
    void SetBGFlashOut(int fCol, int fTimer) const;
    /// Fades from the colour to clear.
    void SetBGFlashIn(int fCol, int fTimer) const;
    /// Moves the room's veil toward -255 (black) .. 255 (white), by `tCount` a frame.
    void SetBGLight(int lightValue, int tCount) const;
    void SetBGDark(int alpha) const;
    void SetOnLetterBox() const;
    void SetOffLetterBox() const;

    /// Levels run from 1 to 5; any other does nothing.
    void SetBGQuake(int qLevel);
    void ProcBGQuake();

    /// The banner that announces money of the current game mode; it stays until it is removed.
    void DispGetMoney(int val) const;
    void DispGetGold(int val) const;

    int quakeLevel = 0;

private:
    /// One axis of the quake: an offset that bounces between 0 and a range.
    struct Shake {
        void Start(int step);
        void Move(int range, int step);

        int offset = 0, speed = 0;
    };

    Shake quakeX, quakeY;
    int quakeTime = 0;
};
