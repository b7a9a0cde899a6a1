#include "demo_routes.h"

#include "demo_service.h"
#include "lecture_catalogue.h"

#include <memory>

// The recorded lectures all play data/media/videos/lecture-sample.mp4, a 6-second test pattern with a
// tone made by make-sample-video.sh beside this file.
void addLectureRoutes(DemoService& service, const QDir& dataDir)
{
    auto catalogue = std::make_shared<LectureCatalogue>(dataDir);
    service.addRoute("POST", QStringLiteral("/api/live_lectures"),
                     [catalogue](const HttpRequest& r) { return catalogue->liveLectures(r); });
    service.addRoute("POST", QStringLiteral("/api/get-subjects"),
                     [catalogue](const HttpRequest& r) { return catalogue->subjects(r); });
    service.addRoute("POST", QStringLiteral("/api/recorded_lectures"),
                     [catalogue](const HttpRequest& r) { return catalogue->recordedLectures(r); });
    service.addRoute("POST", QStringLiteral("/api/join_lecture"),
                     [catalogue](const HttpRequest& r) { return catalogue->joinLecture(r); });
    // The join links of the live lectures and of the dashboard open these pages in the browser.
    for (const char* prefix : {"/live/", "/join/"})
        service.addPrefixRoute("GET", QString::fromLatin1(prefix),
                               [catalogue](const HttpRequest& r) { return catalogue->livePage(r); });
}
