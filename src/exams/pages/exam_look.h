#pragma once

#include <QColor>

// The accent colours of the score page's badges and clock, beside the shared theme's.
namespace exam_look {

inline QColor purple()
{
    return QColor::fromRgba(0xff9c27b0);
}
inline QColor green()
{
    return QColor::fromRgba(0xff4caf50);
}
inline QColor red()
{
    return QColor::fromRgba(0xfff44336);
}
inline QColor amber()
{
    return QColor::fromRgba(0xffffc107);
}

} // namespace exam_look
