/*
 * Runs a one-shot timer that each caller must restart for the next beat, and stops it when a modal
 * window blocks the watched one.
 */
#include "Vorfuehrung.h"

#include <QEvent>
#include <QWidget>

TVorfuehrung::TVorfuehrung(QWidget& window, QObject* parent) : QObject(parent)
{
    timer_.setSingleShot(true);
    timer_.setInterval(1000 / tempo_);
    connect(&timer_, &QTimer::timeout, this, &TVorfuehrung::Takt);
    window.installEventFilter(this);
}

bool TVorfuehrung::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowBlocked && timer_.isActive()) {
        Anhalten();
        emit Blockiert();
    }
    return QObject::eventFilter(watched, event);
}

void TVorfuehrung::Abspielen()
{
    timer_.start();
}

void TVorfuehrung::Anhalten()
{
    timer_.stop();
}

void TVorfuehrung::SetTempo(int schritteJeSekunde)
{
    tempo_ = schritteJeSekunde;
    // On a running timer this restarts the current wait: 5 gives 200 ms from now.
    timer_.setInterval(1000 / tempo_);
}
