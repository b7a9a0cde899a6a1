#pragma once

#include "courses/records.h"
#include "shell/records.h"

// The dashboard's course offers open the course details pages, which take a catalogue record.
class CourseOffer {
public:
    // A copy of the offer, key by key.
    static courses::CoursesListModel toCourse(const shell::Courses& offer);
};
