#pragma once

#include "core/holder.h"
#include "shell/page_names.h"

#include <QString>

// The phone drawer's highlighted entry; it survives logouts.
class MenusProveder : public Holder {
    Q_OBJECT
public:
    explicit MenusProveder(QObject* parent = nullptr);

    const QString& selectedMenu() const { return m_selectedMenu; }
    void showData(const QString& menu);

private:
    QString m_selectedMenu = shell::screens::Home;
};
