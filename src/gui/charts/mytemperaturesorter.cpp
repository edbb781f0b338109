#include "gui/charts/mytemperaturesorter.h"

#include "gui/charts/mytemperatureprofilemodel.h"
#include "gui/charts/mytemperatureseries.h"

MyTemperatureSorter::MyTemperatureSorter(MyTemperatureProfileModel& model)
    : m_model(model)
{
}

void MyTemperatureSorter::operator()()
{
    const int n = m_model.size();
    if (n <= 1)
        return;
    // Strictly greater: a range with the same end stays before the new one.
    for (int i = 0; i <= n - 2; ++i) {
        if (m_model[uint(i)]->getMaxX() > m_model[uint(n - 1)]->getMaxX())
            m_model.swap(i, n - 1);
    }
}
