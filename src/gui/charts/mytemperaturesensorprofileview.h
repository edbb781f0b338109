#pragma once

#include <QListView>

#include <memory>

class MyObxManager;
class MyTemperatureSensorDaySource;
class MyTemperatureSensorProfileModel;
class QAction;
class QMenu;

// The sensor window's list of profiles: a left press on a profile starts its
// drag towards the heating and cooling frames at once; the context menu
// leads to the temperature profiles window.
class MyTemperatureSensorProfileView : public QListView
{
    Q_OBJECT

public:
    explicit MyTemperatureSensorProfileView(QWidget* parent = nullptr);
    ~MyTemperatureSensorProfileView() override;

    void setWindow(MyTemperatureSensorDaySource* window) { m_window = window; }
    void setObxManager(MyObxManager* project) { m_project = project; }
    MyTemperatureSensorProfileModel* getModelForListOfProfiles() const;
    QAction* getActionToOpenProfileWindow() const { return m_actionOpenProfileWindow; }
    QMenu* getMenu() const { return m_menu.get(); }

    // Throws MyTemperatureMimeDataException when no profile is selected.
    int getSelectedProfileId() const;

public slots:
    void cb_action_context_menu_requested(const QPoint& pos);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    MyTemperatureSensorDaySource* m_window = nullptr;
    MyObxManager* m_project = nullptr;
    std::unique_ptr<QMenu> m_menu;
    QAction* m_actionOpenProfileWindow = nullptr;
};
