#include "Vorfuehrung.h"

#include <QEvent>
#include <QWidget>

#include <utility>

TVorfuehrung::TVorfuehrung(QWidget& window, QObject* parent) : QObject(parent)
{
    timer_.setSingleShot(true);
    timer_.setInterval(1000 / tempo_);
    connect(&timer_, &QTimer::timeout, this, &TVorfuehrung::Takt);
    window.installEventFilter(this);
}

bool TVorfuehrung::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowBlocked)
        Anhalten();
    return QObject::eventFilter(watched, event);
}

void TVorfuehrung::Abspielen(bool ersterTaktFrei)
{
    spielt_ = true;
    freierTakt_ = ersterTaktFrei;
    timer_.start();
}

void TVorfuehrung::Anhalten()
{
    spielt_ = false;
    timer_.stop();
}

void TVorfuehrung::SetTempo(int schritteJeSekunde)
{
    tempo_ = schritteJeSekunde;
    timer_.setInterval(1000 / tempo_);
}

bool TVorfuehrung::FreierTakt()
{
    return std::exchange(freierTakt_, false);
}
