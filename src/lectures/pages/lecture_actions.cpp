/*
 * Implements the shared lecture steps by reading access levels from the lecture holder: only a
 * value of 1 allows joining or playing, and any other value posts the matching refusal message.
 */
#include "lecture_actions.h"

#include "lecture_panes.h"

#include "core/holder_registry.h"
#include "core/messages.h"
#include "lectures/lecture_proveder.h"

#include <QPointer>

void LectureActions::join(const lectures::Data& lecture, QObject* page)
{
    LectureProveder& holder = holders().get<LectureProveder>();
    if (holder.liveAccess() != 1) {
        Messages::post(QString::fromLatin1(joinRefused));
        return;
    }
    holder.joinLectures(lecture.id.value_or(0), QPointer<QObject>(page),
                        lecture.url.value_or(QStringLiteral("null")));
}

bool LectureActions::mayPlay()
{
    if (holders().get<LectureProveder>().recordedAccess() == 1)
        return true;
    Messages::post(QString::fromLatin1(viewRefused));
    return false;
}

void LectureActions::playOnDesktop(const lectures::RecordedListData& lecture)
{
    // Access is checked first, so a lecture without videos still posts the refusal when access is
    // missing.
    if (!mayPlay() || !lecture.videos)
        return;
    LecturePanes::current().showPlayer();
    holders().get<LectureProveder>().sendData(*lecture.videos);
}
