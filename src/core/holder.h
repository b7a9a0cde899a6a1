#pragma once

#include <QObject>

// An app-wide state holder: it owns its state, runs its flows and announces every change with changed().
class Holder : public QObject {
    Q_OBJECT
public:
    explicit Holder(QObject* parent = nullptr)
        : QObject(parent)
    {}

signals:
    void changed();

protected:
    void notify() { emit changed(); }
};
