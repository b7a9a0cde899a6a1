#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>

class FlowLayout;
class QComboBox;
class QLabel;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class SideSheet;

// The desktop "Analysis" pane: a fixed sample dashboard (carousel, practice test, lectures, a
// notifications and calendar box, blog and course cards) that talks to no service. Only the two
// "View More" buttons, the blog cards (a sample article in a side sheet) and the month choice act.
class AnalysesScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int wideMarginAbove = 800;
    static constexpr int sideBySideFrom = 1250;
    static constexpr int gapsFrom = 600;

    explicit AnalysesScreen(QWidget* parent = nullptr);

    int sideMargin() const;
    // The width each of the two lecture panels is given.
    int panelWidth() const;
    const QString& selectedMonth() const { return m_month; }
    void chooseMonth(const QString& month);
    QComboBox* monthBox() const { return m_months; }
    QStackedWidget* tabs() const { return m_tabs; }
    SideSheet* blogSheet() const;
    void openBlog();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildPracticeTest(QWidget* parent);
    QWidget* buildLecturePanel(QWidget* parent);
    QWidget* buildTabPanel(QWidget* parent);
    QWidget* buildHeadingRow(const QString& heading, const std::function<void()>& viewMore, QWidget* parent);
    void selectTab(int index);
    void applyWindowSize();

    const QStringList m_monthList{QStringLiteral("January 01"), QStringLiteral("February 01"),
                                  QStringLiteral("March 01"), QStringLiteral("April 01")};
    QString m_month = m_monthList.first();
    QVBoxLayout* m_column = nullptr;
    FlowLayout* m_panels = nullptr;
    QWidget* m_carousel = nullptr;
    QList<QPair<QWidget*, double>> m_gaps; // spacer widgets and their share of the window height
    QList<QWidget*> m_tabButtons;
    QStackedWidget* m_tabs = nullptr;
    QComboBox* m_months = nullptr;
    SideSheet* m_sheet = nullptr; // made on the first blog tap, a child of the page it covers
};
