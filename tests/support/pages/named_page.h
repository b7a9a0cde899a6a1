#pragma once

#include "widgets/page.h"

#include <QString>

#include <utility>

// A blank page that the stack knows by the name given: it stands in for a page of that name.
class NamedPage : public Page {
public:
    explicit NamedPage(QString name)
        : m_name(std::move(name))
    {}
    QString pageName() const override { return m_name; }

private:
    QString m_name;
};
