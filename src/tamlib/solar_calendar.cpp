#include "tamlib/solar_calendar.h"

#include <cmath>
#include <span>

#include "platform/geometry.h"

namespace {

constexpr float FULL_CIRCLE = 360;
constexpr float SECONDS_PER_DAY = 86400;
constexpr float DAYS_PER_YEAR = 365.25f;

/// One periodic term of the sun's longitude, in degrees and degrees per Julian year.
struct Wave {
    float amplitude;
    float phase;
    float rate;

    float at(float jy) const {
        return amplitude * std::sin(SolarCalendar::_angle(phase + rate * jy) * RADIANS_PER_DEGREE);
    }
};

// Smallest first, so that single precision loses none of them.
constexpr Wave PERTURBATIONS[] = {
    {0.0003f, 329.7f, 44.43f},   {0.0003f, 352.5f, 1079.97f},  {0.0004f, 21.1f, 720.02f},   {0.0004f, 157.3f, 299.3f},
    {0.0004f, 234.9f, 315.56f},  {0.0005f, 291.2f, 22.81f},    {0.0005f, 207.4f, 1.5f},     {0.0006f, 29.8f, 337.18f},
    {0.0007f, 206.8f, 30.35f},   {0.0007f, 153.3f, 90.38f},    {0.0008f, 132.5f, 659.29f},  {0.0013f, 81.4f, 225.18f},
    {0.0015f, 343.2f, 450.37f},  {0.0018f, 251.3f, 0.2f},      {0.0018f, 297.8f, 4452.67f}, {0.0020f, 247.1f, 329.64f},
    {0.0048f, 234.95f, 19.341f}, {0.0200f, 355.05f, 719.981f},
};

// Both lists start at the spring equinox.
constexpr const char* SOLAR_TERMS[24] = {
    "春分", "清明", "穀雨", "立夏", "小満", "芒種", "夏至", "小暑", "大暑", "立秋", "処暑", "白露",
    "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至", "小寒", "大寒", "立春", "雨水", "啓蟄",
};

constexpr const char* MICRO_SEASONS[72] = {
    "雀始巣",   "桜始開",   "雷乃発声", // 春分
    "玄鳥至",   "鴻雁北",   "虹始見",   // 清明
    "葭始生",   "霜止出苗", "牡丹華",   // 穀雨
    "鼃始鳴",   "蚯蚓出",   "竹笋生",   // 立夏
    "蚕起食桑", "紅花栄",   "麦秋至",   // 小満
    "蟷螂生",   "腐草為蛍", "梅子黄",   // 芒種
    "乃東枯",   "菖蒲華",   "半夏生",   // 夏至
    "温風至",   "蓮始開",   "鷹乃学習", // 小暑
    "桐始結花", "土潤溽暑", "大雨時行", // 大暑
    "涼風至",   "寒蝉鳴",   "蒙霧升降", // 立秋
    "綿柎開",   "天地始粛", "禾乃登",   // 処暑
    "草露白",   "鶺鴒鳴",   "玄鳥去",   // 白露
    "雷乃収声", "蟄虫坏戸", "水始涸",   // 秋分
    "鴻雁来",   "菊花開",   "蟋蟀在戸", // 寒露
    "霜始降",   "霎時施",   "楓蔦黄",   // 霜降
    "山茶始開", "地始凍",   "金盞香",   // 立冬
    "虹蔵不見", "朔風払葉", "橘始黄",   // 小雪
    "閉塞成冬", "熊蟄穴",   "鱖魚群",   // 大雪
    "乃東生",   "麋角解",   "雪下出麦", // 冬至
    "芹乃栄",   "水泉動",   "雉始雊",   // 小寒
    "款冬華",   "水沢腹堅", "雞始乳",   // 大寒
    "東風解凍", "黄鶯睍睆", "魚上氷",   // 立春
    "土脉潤起", "霞始靆",   "草木萠動", // 雨水
    "蟄虫啓戸", "桃始笑",   "菜虫化",   // 啓蟄
};

/// The name of the sector of the ecliptic in which the sun stands when the day ends.
std::string SectorName(std::span<const char* const> names, int year, int month, int day) {
    const float longitude = SolarCalendar::longitude_sun(year, month, day, 24, 0, 0);
    const float sectorWidth = FULL_CIRCLE / static_cast<float>(names.size());
    // Rounding can leave exactly 360 degrees, which is the first sector again.
    return names[static_cast<size_t>(longitude / sectorWidth) % names.size()];
}

} // namespace

std::string SolarCalendar::getSolarTerm(int year, int month, int day) {
    return SectorName(SOLAR_TERMS, year, month, day);
}

std::string SolarCalendar::getSolarTerm72(int year, int month, int day) {
    return SectorName(MICRO_SEASONS, year, month, day);
}

float SolarCalendar::longitude_sun(int year, int month, int day, int hour, int min, int sec) {
    return longitude_sun(Gregorian2JY(year, month, day, hour, min, sec));
}

float SolarCalendar::longitude_sun(float jy) {
    float sum = 0;
    for (const Wave& wave : PERTURBATIONS) sum += wave.at(jy);
    const Wave equationOfCentre{1.9146f - 0.00005f * jy, 357.538f, 359.991f};
    const float meanLongitude = _angle(280.4603f + 360.00769f * jy);
    return _angle(sum + equationOfCentre.at(jy) + meanLongitude);
}

float SolarCalendar::_angle(float a) {
    if (a >= 0) return a - std::floor(a / FULL_CIRCLE) * FULL_CIRCLE;
    return a + std::floor(a / -FULL_CIRCLE) * FULL_CIRCLE + FULL_CIRCLE;
}

float SolarCalendar::_J2000(int year, int month, int day) {
    // Years are counted from March, which puts the leap day last.
    const bool beforeMarch = month <= 2;
    const int y = year - 2000 - (beforeMarch ? 1 : 0);
    const int m = month + (beforeMarch ? 12 : 0);
    const int days = (m + 1) * 3 / 5 + 365 * y + 30 * m + day;
    return std::floor(static_cast<float>(y) * 0.25f) + static_cast<float>(days) - 33.5f - TDIFF / 24;
}

float SolarCalendar::Gregorian2JY(int year, int month, int day, int hour, int min, int sec) {
    const float timeOfDay = static_cast<float>(hour * 3600 + min * 60 + sec) / SECONDS_PER_DAY;
    const float dynamicalTimeLead = (static_cast<float>(year - 1990) * 0.8f + 57) / SECONDS_PER_DAY;
    return (_J2000(year, month, day) + timeOfDay + dynamicalTimeLead) / DAYS_PER_YEAR;
}
