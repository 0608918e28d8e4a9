#pragma once

#include "sla/SlaCheck.h"
#include "sla/SlaReport.h"
#include "sla/SlaTypes.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class DeviceSession;

// The Service Level Agreement page: the network under test as a table of parts, the norm and
// its choices, the check against the tester's G.821 figures, the structure files and reports.
class SLAWidget : public QWidget
{
    Q_OBJECT

public:
    enum PartColumn { TypeColumn, InternationalColumn, RrsColumn, StsColumn, LengthColumn };

    // Check downloads the tester's figures as a job of session.
    SLAWidget(DeviceSession &session, std::function<quint16()> serialNumber,
              QWidget *parent = nullptr);
    ~SLAWidget() override;

    Sla::Selections readSelections() const;
    Sla::PartRow readPartRow(int row) const;
    // What a check started now would judge (the figures still to come).
    SlaCheck::Input checkInput() const;
    // Fills the results table from a result text and shows it, with the sentence naming its
    // units under it.
    void showResults(const QString &text, const QString &units = QString());
    // What a report written now would show: the choices and structure as they are now, with
    // the results shown.
    SlaReportData reportData() const;

    const QStringList &lengthChoiceList() const { return lengthChoices; }
    const QStringList &networkTypeList() const { return networkTypes; }

    // Sets the part count box as a user choice would, adjusting the rows.
    void setPartCount(int count);
    // Off while another exchange with the tester runs.
    void setCheckEnabled(bool enabled);

signals:
    // A check has shown its results: the tester's reply as received, the selections and
    // figures it was judged with, and what its report shows.
    void checked(const QByteArray &reply, const Sla::Selections &selections,
                 const Sla::Figures &figures, const SlaReportData &report);

public slots:
    bool validate();
    void displayParts();
    void saveTableData();
    void loadTableData();
    void check();
    void saveReport();
    void savePdfReport();
    void partTableResize();
    void hideOperativWidgets(int index);

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildChoiceLists();
    void retranslate();
    QStringList partHeaderLabels() const;
    StructureFile::Line partLine(int row) const;
    void appendRows(int from, int to);
    bool resultsShown() const;
    void showTable(const SlaReport::ResultTable &table, const QString &units,
                   SlaEvaluation::Verdict verdict);
    void colourVerdicts(); // green, amber and red verdict cells
    // Asks for a file name with the SLA filter; empty when cancelled.
    QString askFileName(bool save, const QString &filter);

    QTableWidget *partsTable = nullptr;
    QComboBox *normBox = nullptr;
    QComboBox *partCountBox = nullptr;
    QComboBox *checkTypeBox = nullptr;
    QComboBox *measTimeBox = nullptr;
    QPushButton *checkButton = nullptr;
    QTableWidget *resultsTable = nullptr;
    QLabel *resultsUnitsLabel = nullptr;
    QWidget *buttonRow = nullptr;
    QPushButton *openButton = nullptr;
    QPushButton *saveButton = nullptr;
    QPushButton *reportButton = nullptr;
    QPushButton *pdfReportButton = nullptr;
    // The results shown, as the check made them: the reports are written from these.
    SlaReport::ResultTable shownTable;
    QString shownUnits;
    SlaEvaluation::Verdict shownVerdict = SlaEvaluation::Verdict::None;
    QStringList networkTypes;
    QStringList lengthChoices;

    DeviceSession &session;
    std::function<quint16()> serialNumber;
    QList<QLabel *> labels; // Norm, Part number, Check type, Measurmets time
};
