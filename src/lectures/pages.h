#pragma once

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

    QVariantMap toMap() const
    {
        QVariantMap map{{QStringLiteral("title"), title}};
        if (videoUrl)
            map.insert(QStringLiteral("videoUrl"), *videoUrl);
        return map;
    }
    static LearnPlaylistArgs fromMap(const QVariantMap& map)
    {
        LearnPlaylistArgs args;
        if (map.contains(QStringLiteral("videoUrl")))
            args.videoUrl = map.value(QStringLiteral("videoUrl")).toString();
        args.title = map.value(QStringLiteral("title")).toString();
        return args;
    }
};

} // namespace lectures::pages
