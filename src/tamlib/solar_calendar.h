#pragma once

#include <string>

/// The seasons of the traditional calendar, from the sun's ecliptic longitude. The names are Japanese only.
class SolarCalendar {
public:
    /// The calendar's time zone, in hours ahead of universal time.
    static constexpr float TDIFF = 9;

    /// One of the 24 solar terms, as it stands at the end of that day.
    static std::string getSolarTerm(int year, int month, int day);
    /// One of the 72 micro-seasons, likewise.
    static std::string getSolarTerm72(int year, int month, int day);

    /// In degrees, 0 at the spring equinox.
    static float longitude_sun(int year, int month, int day, int hour, int min, int sec);
    static float longitude_sun(float jy);

    /// Brings an angle into 0 to 360 degrees.
    static float _angle(float a);
    /// Days from the epoch J2000 to the start of that day.
    static float _J2000(int year, int month, int day);
    /// Julian years from the epoch J2000, in dynamical time.
    static float Gregorian2JY(int year, int month, int day, int hour, int min, int sec);
};
