#pragma once

class Navigator;

// Registers the two exam pages (the desktop StartExamScreen, the phone QuestionsPage) with the
// navigator; the exam holder opens them by name once a start has succeeded.
class ExamSessionPages {
public:
    static void registerAll(Navigator& navigator);
};
