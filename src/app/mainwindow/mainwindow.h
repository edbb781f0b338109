#pragma once

#include <QMainWindow>

class QIniSettings;

// The program's single top-level window. It owns the settings for the run.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    QIniSettings& getSettings() const { return *m_settings; }

private:
    QIniSettings* m_settings;
};
