#pragma once

#include "fiscal/chave_documento.h"
#include "fiscal/screens/nfse_views/vista_nfse.h"

#include <QStringView>

#include <functional>
#include <optional>

class QTabWidget;

namespace arv::ui {
class Grade;
}

namespace arv::fiscal {

// "CONSULTA - NOTA FISCAL" (form 684, "DETALHE NFSe PROPRIO"): one service
// invoice the company issued, by its service pre-note: NFS-e number, RPS, nature
// of operation, description, service values with ISS and federal retentions,
// the pre-note and who issued it, the client, the billed items, the fiscal
// billings, the billing totals, the receivable with its instalments and card
// data, and the payment details. Read only; the key is the one the search handed
// over, kept for "&Cancelar" and the click on GRIDDADOS.
class FISCAL_SUBFRMNFSe_PROPRIO_DETALHE final : public VistaNfse {
    Q_OBJECT

public:
    explicit FISCAL_SUBFRMNFSe_PROPRIO_DETALHE(const db::Sessao &sessao, QWidget *pai = nullptr);
    ~FISCAL_SUBFRMNFSe_PROPRIO_DETALHE() override;

    // Form_Load with the document the search found.
    void iniciar(const ChaveDocumento &chave);

    QTabWidget *const TABGERAL;
    QTabWidget *const TABFIN;
    ui::Grade *const GRIDRELDADOS;
    ui::Grade *const GRIDFATURAMENTO;
    ui::Grade *const GRIDFATURA;
    ui::Grade *const GRIDINFOPag;
    ui::Grade *const GRIDFINANCEIRO;
    ui::Grade *const GRIDDADOS;

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;

private:
    QWidget *paginaPrenota();
    QWidget *paginaDestinatario();
    QWidget *paginaDetalhe();
    QWidget *paginaFaturamentoFiscal();
    QWidget *paginaFaturamento();
    QWidget *paginaReceita();
    QWidget *paginaCobranca();
    QWidget *paginaInfo();

    void mostrarPrenota(const RegistroDocumento &r);
    void mostrarFaturamento(const RegistroDocumento &r);
    void CARREGAR_GRIDFAT();
    void CARREGAR_GRIDARQRELFAT();
    void GRIDDADOS_Click();
    // The view's guard, for the layouts the grid loads run under their own tags.
    std::function<void(QStringView, const std::function<void()> &)> guardaLayout();

    std::optional<qint32> chave_;
};

// The opener the fiscal-document search runs for an issued service invoice.
void abrirNfsePropria(const db::Sessao &sessao, const ChaveDocumento &chave, QWidget *pai);

} // namespace arv::fiscal
