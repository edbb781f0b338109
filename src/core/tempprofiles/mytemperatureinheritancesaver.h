#pragma once

class MyObxManager;
class MyTemperatureInheritanceItem;

// Writes an inheritance tree into the project's sensors: every sensor's slave
// list becomes exactly the slave rows of its master row, in tree order.
class MyTemperatureInheritanceSaver
{
public:
    MyTemperatureInheritanceSaver(MyObxManager* project, MyTemperatureInheritanceItem* root);

    // Empties the slave list of every temperature sensor of the project.
    void flush();
    // Adds the slave rows of every master row to the master's slave list.
    void save();
    // flush(), then save().
    void exec();

private:
    MyObxManager* m_project;
    MyTemperatureInheritanceItem* m_root;
};
