#pragma once

#include "fiscal/screens/document_view/vista_fiscal.h"

#include <QString>
#include <QStringView>

#include <optional>

class QComboBox;
class QGroupBox;
class QPlainTextEdit;
class QTabWidget;

namespace arv::fiscal {

class RegistroDocumento;

// What the issued and the received service-invoice views share: the invoice's
// pages (NFS-e, service description, service values), the status frame, the
// payment frames of a posting, and the display of those from a record whose
// service values come under the common names of the NFS-e reads.
class VistaNfse : public VistaFiscal {
    Q_OBJECT

public:
    QTabWidget *const TABNOTASERV;
    QComboBox *const CMBTIPO_RPS;
    QComboBox *const CMBNATUREZANFSE;
    QComboBox *const CMBRETER_FONTE;
    QComboBox *const CMBOBRA_CADE;
    QComboBox *const CMBOBRA;
    QComboBox *const CMBARTE;
    QPlainTextEdit *const TXTDESCRICAO_SERVICO;

    // The text a display-only combo shows.
    static QString textoDe(const QComboBox *lista);

protected:
    VistaNfse(const DescritorVista &descritor, const db::Sessao &sessao, QWidget *pai);

    QGroupBox *quadroStatus();
    // TABNOTASERV with its three pages.
    void montarNotaServico();
    // FRAOPFI_OPERACAO, FRAOPFI_PARCELA and FRAOPFI_VENCTO, one under the other.
    QWidget *quadrosPagamento(QWidget *pai);

    // Every value of the view emptied: a document not found leaves nothing of the
    // one shown before.
    void limparValores();
    // The status line, the NFS-e page, the description and the service values;
    // colunaRps names the record's RPS column.
    void mostrarNotaServico(const RegistroDocumento &r, QStringView colunaRps);
    // The posting's values and its payment frames; the discount and the change
    // "0.00" when empty, the instalment count as stored or tparNulo.
    void mostrarPagamento(const RegistroDocumento &r, QStringView colunaLiquido, QStringView colunaDesconto,
                          const QString &tparNulo);

private:
    QWidget *paginaNfse();
    QWidget *paginaDescricao();
    QWidget *paginaValores();
    QComboBox *listaTexto(const char *nome);
};

} // namespace arv::fiscal
