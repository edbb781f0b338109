#pragma once

#include <QWidget>

class QBaseIo;

// The block of type-specific settings that a per-I/O widget embeds; it keeps
// the same load/save/issue contract as the per-I/O widget itself.
class MyBaseIoExtraWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MyBaseIoExtraWidget(QWidget* parent);
    ~MyBaseIoExtraWidget() override;

public slots:
    virtual bool hasAtLeastOneIssue() const = 0;
    virtual void saveDataToIo(QBaseIo* io) const = 0;
    virtual void loadDataFromIo(QBaseIo const* io) = 0;

signals:
    void ioHasIssues(bool hasIssue);
};
