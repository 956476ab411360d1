#pragma once
// Local mean sidereal time from the sidereal time at 0 h UT, linear in Julian
// centuries since JD 2451545.0 (6.697374558 h + 2400.051337 h per century),
// plus the clock time scaled by 1.002738. The clock hour and minute come from
// CalendarDate of jd, so the result steps once per whole minute.
//
// jd: Julian Day, Universal Time. westLongitude: radians, positive west of
// Greenwich. Returns radians in [0, 2*pi], both ends reachable (24 h stays
// 24 h). pi = 3.14159265358979.
float SiderealTime(double jd, float westLongitude);
