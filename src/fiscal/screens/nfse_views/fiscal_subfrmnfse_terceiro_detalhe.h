#pragma once

#include "fiscal/chave_documento.h"
#include "fiscal/screens/nfse_views/vista_nfse.h"

#include <optional>

class QTabWidget;

namespace arv::ui {
class Grade;
}

namespace arv::fiscal {

// "CONSULTA - NOTA FISCAL" (form 685, "DETALHE NFSe TERCEIRO"): one service
// invoice a supplier issued, by its fiscal-posting number: RPS, service values
// and retentions, the expense posting, the payable with its terms, currency and
// purchase order, its payments, and the outside-repair units it paid. Read only;
// opens on "Financeiro"; the key is the one the search handed over, kept for
// "&Cancelar".
class FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE final : public VistaNfse {
    Q_OBJECT

public:
    explicit FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE(const db::Sessao &sessao, QWidget *pai = nullptr);
    ~FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE() override;

    // Form_Load with the document the search found.
    void iniciar(const ChaveDocumento &chave);

    QTabWidget *const TABGERAL;
    QTabWidget *const TABFIN_DESPESA;
    ui::Grade *const GRIDRELDADOS;
    ui::Grade *const GRIDINFOPag;

protected:
    void LIMPAR_CAMPOS() override;
    void IDENTIFICAR_FORMULARIO() override;
    void MOSTRAR_DADOS() override;
    void MOSTRAR_OBJETOS() override;

private:
    QWidget *paginaEmitente();
    QWidget *paginaDetalhe();
    QWidget *paginaLancamento();
    QWidget *paginaDespesa();
    QWidget *paginaCobranca();
    void CARREGAR_GRIDRELDADOS_CTRLEPF_LDESP();

    std::optional<qint32> chave_;
};

// The opener the fiscal-document search runs for a received service invoice.
void abrirNfseTerceiro(const db::Sessao &sessao, const ChaveDocumento &chave, QWidget *pai);

} // namespace arv::fiscal
