#pragma once

#include <QWidget>

// The drawer's avatar: a 90 x 90 circle in the brand colour holding the first letter of the student's
// name in white, bold, size 45. The letter is the name's first grapheme (a letter with its combining
// marks, a whole emoji sequence), so it is never half a character; an empty name shows the circle alone.
class DrawerAvatar : public QWidget {
    Q_OBJECT
public:
    static constexpr int diameter = 90;
    static constexpr int letterPixels = 45;

    explicit DrawerAvatar(const QString& name, QWidget* parent = nullptr);

    static QString firstGrapheme(const QString& text);
    const QString& letter() const { return m_letter; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_letter;
};
