/*
 * Holds inputs first in, first out, and feeds them one by one to a handler until the window has
 * closed.
 */
#include "ui/layout/InputOrder.h"

#include <iterator>

void TInputQueue::Add(std::vector<std::string> inputs)
{
    Waiting.insert(Waiting.end(), std::make_move_iterator(inputs.begin()), std::make_move_iterator(inputs.end()));
}

std::string TInputQueue::Take()
{
    std::string first = std::move(Waiting.front());
    Waiting.pop_front();
    return first;
}

void RunInArrivalOrder(TInputSource &source, const std::function<void(const std::string &)> &handle,
                       const std::function<bool()> &closed)
{
    TInputQueue queue;
    while (!closed()) {
        // Asks the source only when nothing waits, since Arrived may block.
        if (queue.Empty())
            queue.Add(source.Arrived());
        // Goes back to test `closed` again before waiting once more.
        if (queue.Empty())
            continue;
        handle(queue.Take());
    }
}
