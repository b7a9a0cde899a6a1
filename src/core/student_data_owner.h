#pragma once

// A holder that keeps data of the signed-in student drops it when the session ends.
class StudentDataOwner {
public:
    virtual ~StudentDataOwner() = default;
    virtual void dropStudentData() = 0;
};
