#pragma once

#include "records.h"

#include "core/holder.h"
#include "core/holder_load.h"
#include "core/student_data_owner.h"

#include <QCoroTask>

// Loads the dashboard record of "/index" and keeps the latest copy for the desktop dashboard and the
// phone home page.
class HomeScreenProvider : public Holder, public StudentDataOwner {
    Q_OBJECT
public:
    explicit HomeScreenProvider(QObject* parent = nullptr);

    // The record of the last load that completed; every field absent before the first.
    const shell::HomeModel& model() const { return m_model; }
    // True from the start of a load until the latest load has ended.
    bool isLoading() const { return m_isLoading; }
    // The latest load failed: the dashboard loads again when it is shown again.
    bool lastLoadFailed() const { return m_load.lastFailed(); }

    // Sets the loading flag and sends the request before it returns; callers need not wait for it.
    // A failed load keeps the previous record and shows the load-failed message.
    QCoro::Task<> loadHomeScreenDetails();
    // Loads again when the latest load failed (the dashboard shown again); does nothing otherwise.
    void reloadIfFailed();

    // The record belongs to the student: the end of a session empties it and forgets loads in flight.
    void dropStudentData() override;

private:
    shell::HomeModel m_model;
    bool m_isLoading = false;
    HolderLoad m_load;
};
