#pragma once

#include <QWidget>

class QBaseIo;

// The settings widget of one I/O as the I/O list editor shows it: loads the
// I/O when built, writes it only when the editor is accepted, and reports
// whether its settings have issues for the warning mark of the I/O's entry.
class MyBaseIoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MyBaseIoWidget(QWidget* parent);
    ~MyBaseIoWidget() override;

public slots:
    virtual bool hasAtLeastOneIssue() const = 0;
    virtual void saveDataToIo(QBaseIo* io) const = 0;
    virtual void loadDataFromIo(QBaseIo const* io) = 0;

signals:
    void ioHasIssues(bool hasIssue);
};
