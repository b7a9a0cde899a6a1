#pragma once

#include "core/page_args.h"

#include <QLatin1String>
#include <QString>
#include <QVariantMap>

#include <optional>

// The lecture pages as the navigator and the pane table know them.
namespace lectures::pages {

inline constexpr QLatin1String AllLectureScreen{"AllLectureScreen"};
inline constexpr QLatin1String LectureVideoScreen{"LectureVideoScreen"};
inline constexpr QLatin1String LearnScreen{"LearnScreen"};
inline constexpr QLatin1String RecordedLecturesScreen{"RecordedLecturesScreen"};
inline constexpr QLatin1String LearnPlaylist{"LearnPlaylist"};
inline constexpr QLatin1String NewCheck{"NewCheck"};

// The phone player's arguments: the first video's address (none: the page opens without a video) and
// the app bar's first title.
struct LearnPlaylistArgs {
    std::optional<QString> videoUrl;
    QString title;

    static constexpr auto fields()
    {
        return std::tuple{json::field("videoUrl", &LearnPlaylistArgs::videoUrl),
                          json::field("title", &LearnPlaylistArgs::title)};
    }
    QVariantMap toArgs() const { return page_args::toArgs(*this); }
    static LearnPlaylistArgs fromArgs(const QVariantMap& args)
    {
        return page_args::fromArgs<LearnPlaylistArgs>(args);
    }
};

} // namespace lectures::pages
