#pragma once

#include "gui/widgets/myradiobuttonlistwidgetfactory.h"

class MyObxManager;
class QBaseLink;

// Builds the column of commands a link may take, one radio button each in
// display order, disabled ones with their reason as tool-tip. It selects
// nothing: the editor selects the link's command afterwards.
class MyLinkActionsListWidgetFactory : public MyRadioButtonListWidgetFactory
{
public:
    MyLinkActionsListWidgetFactory(QWidget* parent, const QBaseLink& link, const MyObxManager& project);
    ~MyLinkActionsListWidgetFactory() override = default;

    // Null when the link has no command to offer.
    MyRadioButtonListWidget* createRadioButtonListWidget() override;

private:
    const QBaseLink& m_link;
    const MyObxManager& m_project;
};
