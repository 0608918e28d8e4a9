#pragma once

#include <QSettings>
#include <QString>

// The work a download belongs to: which circuit, for which customer, between which two sites,
// by whom. The circuit ID names the job; the other fields may stay empty.
struct JobDetails
{
    QString circuitId;
    QString customer;
    QString siteA; // the A end
    QString siteB; // the B end
    QString operatorName;
    QString notes;

    bool isEmpty() const { return circuitId.trimmed().isEmpty(); }
    // One line for a status bar or a list: the circuit, then the customer when there is one.
    QString summary() const;

    friend bool operator==(const JobDetails &, const JobDetails &) = default;
};

// The current job in the program's settings store ("/Job"), shared by the window and tarvikctl,
// so it is remembered across restarts and a script can set it for the window as well.
namespace JobSettings {

JobDetails read(QSettings &settings);
void write(QSettings &settings, const JobDetails &job);

} // namespace JobSettings
