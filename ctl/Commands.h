#pragma once

#include <QStringList>

class CtlRunner;
struct MeasurementKind;

// The tarvikctl commands. Each takes the arguments after its name and returns the exit status.
namespace CtlCommands {

int identify(CtlRunner &runner, const QStringList &arguments);
int config(CtlRunner &runner, const QStringList &arguments);
int results(CtlRunner &runner, const QStringList &arguments);
// A result table of the kinds' table: its CSV export, as the window writes it.
int measurement(CtlRunner &runner, const MeasurementKind &kind, const QStringList &arguments);
int keys(CtlRunner &runner, const QStringList &arguments);
int leds(CtlRunner &runner, const QStringList &arguments);
int archive(CtlRunner &runner, const QStringList &arguments);
// These write pictures and PDF documents (QtGui).
int screen(CtlRunner &runner, const QStringList &arguments);
int sla(CtlRunner &runner, const QStringList &arguments);
int report(CtlRunner &runner, const QStringList &arguments);

} // namespace CtlCommands
