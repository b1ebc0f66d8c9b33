#pragma once

#include "reports/frame/tela_relatorio_produto.h"
#include "reports/registry/relatorio_cadastro_dados.h"

namespace arv::relatorios::cadastro {

// The registry report (form 720, "RELATORIO CADRAZAO"): by step and report, the
// contract price table list with its date and client filters and its export, and the
// clients' pending fiscal items, listed one row per item (and printed) or grouped
// from the screen session's own work rows.
class SIS_FRMRELATORIO_CADASTRO_FIN final : public TelaRelatorioProduto {
    Q_OBJECT

public:
    explicit SIS_FRMRELATORIO_CADASTRO_FIN(const db::Sessao &sessao, QWidget *pai = nullptr);
    ~SIS_FRMRELATORIO_CADASTRO_FIN() override;

    // Form_Load.
    void iniciar();

    static const QString TITULO; // "RELATORIO CADRAZAO"

    enum Pagina { PESQUISA, SINTETICO, RESULTADO };
    QGroupBox *const FRAPESQUISA_FISCAL;

    // The pending items' filters.
    QGroupBox *const FRAPENDENCIA;
    QLabel *const LBLMRMR;
    QLineEdit *const TXTRMR;
    QRadioButton *const OPTNOTA_ENTRADA;
    QRadioButton *const OPTDOC_PROPRIO;
    QLineEdit *const TXTNOTA;
    ui::CaixaMascara *const MSKDTNOTA;
    QLabel *const LBLMSETOR;
    QComboBox *const CMBSETOR;
    QLabel *const LBLMSTATUS;
    QComboBox *const CMBSTATUS;
    QLabel *const LBLMOCC;
    QLineEdit *const TXTOCC;
    QLabel *const LBLMSITITEM;
    QComboBox *const CMBSIT_ITEM;
    QLabel *const LBLMCCSP;
    QComboBox *const CMBCCSP;

    // Grouping boxes of the synthetic form.
    QCheckBox *const CHKAGRP_RAZAO;
    QCheckBox *const CHKAGRP_PRODUTO;
    QCheckBox *const CHKAGRP_NOTA;
    QCheckBox *const CHKAGRP_RMR;
    QCheckBox *const CHKAGRP_SETOR;
    QCheckBox *const CHKAGRP_SITITEM;
    QCheckBox *const CHKAGRP_CCSP;
    QCheckBox *const CHKAGRP_OCC;
    QCheckBox *const CHKAGRP_STATUS;
    QLabel *const LBLAJUDASINTETICO;

    // Result: the groups' count of items beside the count of rows.
    QLabel *const LBLQTDE_REG;

    // Hidden fields.
    QString LBLcREL;
    QString AGRUPAMENTO_ANALITICO = QStringLiteral("GERAL");
    QString AGRUPAMENTO_SINTETICO;
    // The screen's work session (zxtemp_log), taken when it opens: its pending groups
    // are its own.
    qint32 nLOG = 0;
    qint32 CONTADOR_ITENS = 0;
    // The result on show is the item list of the pending items (the only one printed).
    bool listaItens = false;

    // What the searches read of the filters.
    FiltroContrato filtroContrato() const;
    FiltroPendencia filtroPendencia() const;
    AgrupamentoPendencia agrupamento() const;
    // Both grouping codes (the synthetic one only while the synthetic form is chosen).
    void IDENTIFICAR_RELATORIO();
    bool pendencias() const;

    // The loaders.
    void CARREGAR_GRIDTABELA_CTRATO();
    void CARREGAR_GRIDPDCIA_FISCAL_ANALITICA();
    void CARREGAR_GRIDPDCIA_FISCAL();
    void CARREGAR_GRIDPDCIA_FISCAL_SINTETICA();
    // One copy of the item list's listing on a page writer.
    void IMPRESSAO(impressao::EscritorPagina &e);

    void ATUALIZAR_PESQUISA() override;

protected:
    void LIMPAR_CAMPOS() override;
    void CARREGAR_COMBO() override;
    void MOSTRAR_BOTOES() override;
    void MOSTRAR_OBJETOS() override;
    std::optional<ui::Inconsistencia> CONSISTE() override;
    void BTAJUDA_Click() override;

private:
    void montarTela();
    void montarPendencia();
    void ligarEventos();
    void ligarFiltros();
    void preencherListasPendencia();
    void limparFiltros();
    void limparParte();

    void CMBOPCAO_Click() override;
    void OPTANALITICO_Click() override;
    void OPTSINTETICO_Click() override;
    void BTPESQUISAR_Click() override;
    void BtImp_Click() override;
    void BtSair_Click() override;
    void semRegistro();
    void mostrarResultado(bool imprimir);
};

// Opens the registry report modally (the main menu's "RELATORIO DE CADASTRO").
void abrirSisFrmRelatorioCadastroFin(const db::Sessao &sessao, QWidget *pai);

} // namespace arv::relatorios::cadastro
