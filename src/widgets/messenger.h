#pragma once

#include <QColor>
#include <QJsonObject>
#include <QObject>
#include <QPointer>

class Navigator;

// Shows the message snack bar on the current top page.
class Messenger : public QObject {
    Q_OBJECT
public:
    static QColor standardBackground() { return QColor::fromRgba(0xFFB6D6F1); }
    static QColor darkBackground() { return QColor::fromRgba(0xFF2A4255); }
    static constexpr const char* loadFailedText = "Could not load the data. Please try again.";

    explicit Messenger(Navigator* navigator = nullptr, QObject* parent = nullptr);

    void show(const QString& text, const QColor& background = standardBackground());
    // The reply's value under key as text; a missing key shows "null".
    void showFromReply(const QJsonObject& reply, const QString& key,
                       const QColor& background = standardBackground());
    static QString replyText(const QJsonObject& reply, const QString& key);

signals:
    void shown(const QString& text, const QColor& background);

private:
    QPointer<Navigator> m_navigator;
};
