#pragma once

#include "shell/records.h"

// What the phone home page's controls do. The holders are looked up from the registry at each tap; a
// tap starts its loads without waiting and opens its page at once.
class HomeActions {
public:
    // The bell: the notification list, loading.
    static void openNotifications();
    // The "Learn" card: the live lectures, then the subjects.
    static void openLearn();
    // The lectures' "view more": the subjects, then the live lectures.
    static void viewMoreLectures();
    static void openTest();
    static void openAnalyse();
    // The "Courses" card, a banner and the courses' "view more": the catalogue of the session's exam
    // category.
    static void openCourses();
    // A course row: the details page with a copy of the offer.
    static void openCourse(const shell::Courses& course);
    // "Call us ": the support telephone number through the link opener; the outcome is not checked.
    static void callUs();
};
