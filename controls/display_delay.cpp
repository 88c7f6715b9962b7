#include "controls/display_delay.h"

#include "platform/host.h"

#include <algorithm>

namespace zol {

DisplayDelay::DisplayDelay(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDisplayIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &DisplayDelay::catchUp);
}

void DisplayDelay::setDelaying(bool delaying)
{
    m_delaying = delaying;
    if (!delaying)
        catchUp();
}

void DisplayDelay::draw(QObject *control, std::function<void()> draw)
{
    if (!m_delaying) {
        draw();
        return;
    }
    const auto waiting = std::find_if(m_waiting.begin(), m_waiting.end(),
                                      [control](const Waiting &w) { return w.control == control; });
    if (waiting != m_waiting.end())
        waiting->draw = std::move(draw);
    else
        m_waiting.push_back({control, std::move(draw)});
    if (!m_timer.isActive())
        m_timer.start();
}

void DisplayDelay::catchUp()
{
    m_timer.stop();
    // A drawing may raise events that wait to be drawn in turn.
    std::vector<Waiting> waiting;
    waiting.swap(m_waiting);
    for (const Waiting &w : waiting) {
        if (w.control)
            w.draw();
    }
}

} // namespace zol
