#pragma once

#include <QString>

// The signed-in student's session as every request and page reads it. One instance lives for the whole
// process (session()); tests call reset() between cases.
struct Session {
    QString apiBaseUrl;
    QString mediaBaseUrl;
    int studentId = 0;
    int customersId = 0;
    QString userEmail;
    QString userName;
    QString userMobile;
    QString apiToken;
    int examCategoryId = 1;
    QString deviceType;
    QString deviceIp;
    QString fcmToken;
    int learnTabIndex = 0;

    // Back to the values a fresh process starts with (the build's base URLs and device token).
    void reset();
    // Blanks what identifies the student: the token, both ids and the user fields.
    void forgetStudent();
    bool isDesktop() const { return deviceType == QLatin1String("Windows"); }
};

Session& session();
