// The finance query's widgets and their layout, tab by tab. Its modes and lists
// are in cstrelest_modos.cpp, the filters' event rules in cstrelest_filtros.cpp
// and cstrelest_pagamento.cpp, the searches in cstrelest_pesquisa.cpp.

#include "reports/finance/financeiro_frmcstrelest_fin.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/navegador.h"
#include "parties/filtro_parte.h"
#include "parties/painel_parte.h"
#include "reports/frame/tela_relatorio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace arv::relatorios {

using ui::nomeado;
namespace kit = ui::kit;

namespace {

// A caption the user clicks to empty its filter.
QLabel *clicavel(QWidget *pai, const QString &texto, const char *nome)
{
    // The hand cursor is all this adds to a plain caption: nothing is connected to the click here,
    // so a new clickable caption also needs its handler.
    QLabel *l = kit::legenda(pai, texto, nome);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

// Number boxes take at most nine digits: every number the filters compare is a 32-bit code.
QLineEdit *caixaNumero(QWidget *pai, const char *nome)
{
    // The largest entry, 999999999, still fits a qint32, whose top is 2147483647. A tenth digit
    // would let in 9999999999, which does not fit.
    QLineEdit *c = kit::caixa(pai, nome, {.maximo = 9});
    ui::filtros::somenteDigitos(c);
    return c;
}

// Right-aligned box for a money value. Its length limit and its key rule both come from
// ui::filtros, so the two are to be changed together there and not here.
QLineEdit *caixaValor(QWidget *pai, const char *nome)
{
    QLineEdit *c = kit::caixa(pai, nome, {.maximo = ui::filtros::LARGURA_VALOR, .alinhamento = Qt::AlignRight});
    ui::filtros::somenteValor(c);
    return c;
}

// Wraps a frame as a tab page that keeps the frame at its own height: the stretch below takes what
// the tab has to spare. Without it the layout would pull the frame's rows apart to fill the tab.
// Adding the frame to the layout also makes it a child of the page.
QWidget *pagina(QWidget *pai, QWidget *conteudo)
{
    auto *p = new QWidget(pai);
    auto *v = new QVBoxLayout(p);
    v->addWidget(conteudo);
    v->addStretch(1);
    return p;
}

} // namespace

// Each widget is first made as a child of the screen itself, and montar() then moves it into its
// frame, so before montar() runs the frames are empty. Members are initialised in the order the
// class declares them, whatever the order of this list. After the widgets come the starting
// values, then the layout, then ligar(), then the capitals filter.
FINANCEIRO_FRMCSTRELEST_FIN::FINANCEIRO_FRMCSTRELEST_FIN(const db::Sessao &sessao, const QString &titulo, QWidget *pai)
    : ui::Tela(u'F', CFS_TELA, sessao, pai),
      ui::BlocoDatas(this, {}),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO")),
      CMBNOME_RELATORIO(kit::lista(this, "CMBNOME_RELATORIO", {.largura = 40})),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA")),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      FRAPESQUISA(kit::quadro(this, "FRAPESQUISA")),
      PAINEL(partes::criarFiltroParte(sessao, QStringLiteral("CSTA DUPLICATA"), this)),
      FRATITULO(kit::quadro(this, "FRATITULO")),
      CMBOPCAO_PESQUISA(kit::lista(this, "CMBOPCAO_PESQUISA", {.largura = 22})),
      OPTNFFATURA(kit::opcao(this, "OPTNFFATURA", QStringLiteral("Fatura"))),
      OPTNFDUPLICATA(kit::opcao(this, "OPTNFDUPLICATA", QStringLiteral("Duplicata"))),
      LBLMDESPREC(clicavel(this, QStringLiteral("NUMERO REC/DESP"), "LBLMDESPREC")),
      TXTNR_DESPREC(caixaNumero(this, "TXTNR_DESPREC")),
      TXTNR_DUPLFAT(caixaNumero(this, "TXTNR_DUPLFAT")),
      TXTvDuplFat(caixaValor(this, "TXTvDuplFat")),
      MSKDT_EM(kit::caixaMascara(this, "MSKDT_EM")),
      MSKDT_VENCTO(kit::caixaMascara(this, "MSKDT_VENCTO")),
      FRANOTAFISCAL_FATURA(kit::quadro(this, "FRANOTAFISCAL_FATURA", QStringLiteral("Nota Fiscal de Fatura"))),
      LBLMDOCFATURA(clicavel(this, QStringLiteral("NOTA FISCAL FATURA -EMISSÃO PROPRIA"), "LBLMDOCFATURA")),
      CMBMODELO_NFFATURA(kit::lista(this, "CMBMODELO_NFFATURA")),
      TXTNR_NFFAT(caixaNumero(this, "TXTNR_NFFAT")),
      MSKDT_NFFAT(kit::caixaMascara(this, "MSKDT_NFFAT")),
      LBLTEMPO(kit::rotulo(this, "LBLTEMPO")),
      FRAEMPRESA(kit::quadro(this, "FRAEMPRESA", QStringLiteral("Despesa/Receita"))),
      LBLMFIN_EMPRESA(clicavel(this, QStringLiteral("EMPRESA"), "LBLMFIN_EMPRESA")),
      CMBEMPRESA(kit::lista(this, "CMBEMPRESA", {.largura = 24})),
      CHKPAGO(kit::marca(this, "CHKPAGO", QStringLiteral("Pagas"))),
      CHKPENDENTE(kit::marca(this, "CHKPENDENTE", QStringLiteral("A Pagar"))),
      LBLMSPS(clicavel(this, QStringLiteral("STATUS PROCESSO ARVENTIS-STATUS DA DUPLICATA"), "LBLMSPS")),
      CMBSTATUS(kit::lista(this, "CMBSTATUS", {.largura = 30})),
      FRAOPCAO_CSTA_REL(kit::quadro(this, "FRAOPCAO_CSTA_REL")),
      OPTANALITICO(kit::opcao(this, "OPTANALITICO", QStringLiteral("Analitico"))),
      OPTSINTETICO(kit::opcao(this, "OPTSINTETICO", QStringLiteral("Sintetico"))),
      LBLGRIDSEL(kit::legenda(this, QStringLiteral("Grid Sel"), "LBLGRIDSEL")),
      CMBGRID(kit::lista(this, "CMBGRID")),
      LBLMORDENAR(clicavel(this, QStringLiteral("Ordenar Por"), "LBLMORDENAR")),
      CMBORDENAR(kit::lista(this, "CMBORDENAR", {.largura = 16})),
      LBLMRELATORIO(clicavel(this, QStringLiteral("Relatorio .:"), "LBLMRELATORIO")),
      CMBRELATORIO(kit::lista(this, "CMBRELATORIO")),
      FRAPESQUISA_ARQUIVO(kit::quadro(this, "FRAPESQUISA_ARQUIVO")),
      FRAPAGAMENTO_COBRANCA(kit::quadro(this, "FRAPAGAMENTO_COBRANCA", QStringLiteral("Pesquisa Pagamento/Cobrança"))),
      LBLMPAGTO(clicavel(this, QStringLiteral("PAGAMENTO-OPERAÇÃO FINANCEIRA"), "LBLMPAGTO")),
      CMBPAGAMENTO(kit::lista(this, "CMBPAGAMENTO", {.largura = 28})),
      FRAFAT(kit::quadro(this, "FRAFAT", QStringLiteral("Dados do Faturamento"))),
      LBLMFATURAMENTO(clicavel(this, QStringLiteral("Tipo Faturamento"), "LBLMFATURAMENTO")),
      CMBTIPO_FAT(kit::lista(this, "CMBTIPO_FAT", {.largura = 28})),
      LBLMnFAT(clicavel(this, QStringLiteral("nFat"), "LBLMnFAT")),
      TXTnFat(caixaNumero(this, "TXTnFat")),
      FRAPESQUISA_OPFI(kit::quadro(this, "FRAPESQUISA_OPFI", QStringLiteral("Operação Financeira"))),
      LBLMTIPO_OPFI(clicavel(this, QStringLiteral("TIPO PAGAMENTO"), "LBLMTIPO_OPFI")),
      CMBTIPO_OPFI(kit::lista(this, "CMBTIPO_OPFI", {.largura = 28})),
      LBLMFORMA_OPFI(clicavel(this, QStringLiteral("FORMA PAGAMENTO"), "LBLMFORMA_OPFI")),
      CMBFORMA_OPFI(kit::lista(this, "CMBFORMA_OPFI", {.largura = 28})),
      LBLMOPFI(clicavel(this, QStringLiteral("PAGAMENTO"), "LBLMOPFI")),
      CMBOPERACAO_FINANCEIRA(kit::lista(this, "CMBOPERACAO_FINANCEIRA", {.largura = 28})),
      FRAPESQUISA_PGTO(kit::quadro(this, "FRAPESQUISA_PGTO", QStringLiteral("Data de Pagamento - Valor Pago"))),
      LBLMDT_PAGO(clicavel(this, QStringLiteral("DATA DO  PAGAMENTO"), "LBLMDT_PAGO")),
      MSKDT_PAGO(kit::caixaMascara(this, "MSKDT_PAGO")),
      LBLMVALORPAGO(clicavel(this, QStringLiteral("VALOR PAGTO"), "LBLMVALORPAGO")),
      TXTvPago(caixaValor(this, "TXTvPago")),
      FRACONTA_MOVIMENTO(kit::quadro(this, "FRACONTA_MOVIMENTO", QStringLiteral("CONTA DE MOVIMENTO"))),
      CMBTIPO_CONTA(kit::lista(this, "CMBTIPO_CONTA")),
      OPTCCATIVA(kit::opcao(this, "OPTCCATIVA", QStringLiteral("ATIVA"))),
      OPTCCENCERRADA(kit::opcao(this, "OPTCCENCERRADA", QStringLiteral("ENCERRADA"))),
      OPTCCTODAS(kit::opcao(this, "OPTCCTODAS", QStringLiteral("TODAS"))),
      LBLMCONTA(clicavel(this, QStringLiteral("CONTA .:"), "LBLMCONTA")),
      CMBNOME_CONTA(kit::lista(this, "CMBNOME_CONTA", {.largura = 28})),
      FRACONTA_MOVIMENTO_CORRENTE(kit::quadro(this, "FRACONTA_MOVIMENTO_CORRENTE", QStringLiteral("CONTA DE MOVIMENTO"))),
      LBLNOMECTA_CORRENTE(kit::valor(this, "LBLNOMECTA_CORRENTE")),
      LBLAGENCIA(kit::valor(this, "LBLAGENCIA")),
      LBLFANTASIABCO(kit::valor(this, "LBLFANTASIABCO")),
      FRAPESQUISA_ESTATISTICA(kit::quadro(this, "FRAPESQUISA_ESTATISTICA")),
      LBLMCCSP(clicavel(this, QStringLiteral("CCSP-CODIGO CONTA SERVIÇO PRODUTO"), "LBLMCCSP")),
      CMBNOME_CCSP(kit::lista(this, "CMBNOME_CCSP", {.largura = 34})),
      LBLMCCUSTO(clicavel(this, QStringLiteral("CENTRO DE CUSTO"), "LBLMCCUSTO")),
      CMBCENTRO_CUSTO(kit::lista(this, "CMBCENTRO_CUSTO", {.largura = 34})),
      FRAESTATISTICA_DESPESA(kit::quadro(this, "FRAESTATISTICA_DESPESA", QStringLiteral("Despesa"))),
      LBLMGASTO(clicavel(this, QStringLiteral("Gasto .:"), "LBLMGASTO")),
      CMBNOME_GASTO(kit::lista(this, "CMBNOME_GASTO", {.largura = 34})),
      LBLMDESPCOD(clicavel(this, QStringLiteral("Despcod .:"), "LBLMDESPCOD")),
      CMBNOME_DESPCOD(kit::lista(this, "CMBNOME_DESPCOD", {.largura = 34})),
      FRAESTATISTICA_RECEITA(kit::quadro(this, "FRAESTATISTICA_RECEITA", QStringLiteral("Receita"))),
      LBLMARRECADACAO(clicavel(this, QStringLiteral("Arrecadação"), "LBLMARRECADACAO")),
      CMBNOME_ARRECADACAO(kit::lista(this, "CMBNOME_ARRECADACAO", {.largura = 34})),
      LBLMRECCOD(clicavel(this, QStringLiteral("Tipo de Receita"), "LBLMRECCOD")),
      CMBNOME_RECCOD(kit::lista(this, "CMBNOME_RECCOD", {.largura = 34})),
      FRAPESQUISA_DETALHE(kit::quadro(this, "FRAPESQUISA_DETALHE")),
      FRACONTROLE_SAIDA(kit::quadro(this, "FRACONTROLE_SAIDA", QStringLiteral("Protocolo de Saida"))),
      LBLMCTRLS(clicavel(this, QStringLiteral("CTRLS  :"), "LBLMCTRLS")),
      CMBTIPO_CTRLS(kit::lista(this, "CMBTIPO_CTRLS", {.largura = 28})),
      LBLMNR_CTRLS(clicavel(this, QStringLiteral("NR CTRLR .:"), "LBLMNR_CTRLS")),
      TXTNR_CTRLS(caixaNumero(this, "TXTNR_CTRLS")),
      LBLMERM(clicavel(this, QStringLiteral("ERM"), "LBLMERM")),
      TXTNR_ERM(caixaNumero(this, "TXTNR_ERM")),
      FRADADOS(kit::quadro(this, "FRADADOS")),
      LBLMDADOS(kit::legenda(this, QString(), "LBLMDADOS")),
      FRARESULTADO(kit::quadro(this, "FRARESULTADO")),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      LBLITENSELECIONADOS(kit::rotulo(this, "LBLITENSELECIONADOS")),
      LBLTOTAL(kit::valor(this, "LBLTOTAL", kit::kValorNumero)),
      LBLPAGO(kit::valor(this, "LBLPAGO", kit::kValorNumero)),
      LBLABERTO(kit::valor(this, "LBLABERTO", kit::kValorNumero)),
      FRAAGRUPAMENTO(kit::quadro(this, "FRAAGRUPAMENTO", QStringLiteral("OPÇOES DE AGRUPAMENTO"))),
      CHKAGRP_DTEM(kit::marca(this, "CHKAGRP_DTEM", QStringLiteral("DATA DE  EMISSÃO"))),
      CHKAGRP_NFS(kit::marca(this, "CHKAGRP_NFS", QStringLiteral("NOTA FISCAL DE SAIDA"))),
      CHKAGRP_NFFAT(kit::marca(this, "CHKAGRP_NFFAT", QStringLiteral("NOTA FISCAL DE FATURA"))),
      CHKAGRP_DTVCTO(kit::marca(this, "CHKAGRP_DTVCTO", QStringLiteral("DATA DE VENCIMENTO"))),
      CHKAGRP_CCSP(kit::marca(this, "CHKAGRP_CCSP", QStringLiteral("CCSP-CODIGO CONTA SERVIÇO"))),
      CHKAGRP_STATUS(kit::marca(this, "CHKAGRP_STATUS", QStringLiteral("STATUS DO PROCESSO ARVENTIS"))),
      CHKAGRP_NOTAENTRADA(kit::marca(this, "CHKAGRP_NOTAENTRADA", QStringLiteral("OPERAÇÃO FINANCEIRA"))),
      CHKAGRP_RAZAO(kit::marca(this, "CHKAGRP_RAZAO", QStringLiteral("RAZÃO SOCIAL"))),
      LBLAJUDASINTETICO(kit::legenda(this, textoAjudaSintetico(), "LBLAJUDASINTETICO", {.quebra = true})),
      BTPESQUISAR(kit::botao(this, "BTPESQUISAR", QStringLiteral("&Pesquisar"))),
      BtImp(kit::botao(this, "BtImp", QStringLiteral("Im&primir"))),
      BTEXCEL(kit::botao(this, "BTEXCEL", QStringLiteral("&Exportar"))),
      BTCANCELAR(kit::botao(this, "BTCANCELAR", QStringLiteral("&Cancelar"))),
      BTSAIR(kit::botao(this, "BTSAIR", QStringLiteral("&Sair"))),
      BTAJUDA(kit::botao(this, "BTAJUDA", QStringLiteral("AJUDA"))),
      titulo_(titulo)
{
    // The window title is fixed. The caller's title is only kept in titulo_ here and reaches
    // LBLOUTROFORM when iniciar() runs.
    setWindowTitle(QStringLiteral("CSTA DUPLICATA"));
    // Sizes are given in twips, 1440 to the inch: at 96 dpi, 12000 by 9000 twips come to 800 by
    // 600 pixels.
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
    // Open titles are searched until the user asks for paid ones too.
    CHKPENDENTE->setChecked(true);
    OPTANALITICO->setChecked(true);
    // The chosen party shows by its name alone: the type stays in its list. A click
    // on the name clears it, with no hint over it on this screen.
    PAINEL->LBLTIPORAZAO->hide();
    // The side options stand at "Fatura" until the user clicks one: the mode sets the
    // side, not the selection.
    OPTNFFATURA->setChecked(true);
    // Must come before the capitals filter below, which reaches only the boxes that exist when it
    // runs.
    montar();
    // The starting checks are already set by now, so nothing connected in here hears them as if
    // the user had clicked.
    ligar();
    // Every letter typed on the screen arrives in capitals. A key typed in a list
    // reaches the list, which hands it to its line box past that box's own rules.
    for (QLineEdit *c : findChildren<QLineEdit *>())
        ui::filtros::maiusculas(c);
    // findChildren goes down the whole tree, so boxes already moved into frames and tabs are
    // found, and so is the line box inside an editable list. A list that is not editable has no
    // line box and is left alone. A box created after this point gets no capitals unless it is
    // given the filter itself.
    for (QComboBox *c : findChildren<QComboBox *>())
        if (c->isEditable())
            ui::filtros::maiusculas(c);
}

// Lays out the screen from the inside out: each tab's method fills its frames and returns one
// widget, which addTab takes in. It can run only once, since a widget accepts a single top-level
// layout.
void FINANCEIRO_FRMCSTRELEST_FIN::montar()
{
    // The option frame: the steps, the report of a report mode, the prompt.
    linhaAcao()->removeWidget(CMBSEL);
    auto *opcao = new QGridLayout(FRAOPCAO);
    // CMBSEL is not made by this class's initialisers: it stood in the action row, and a widget
    // belongs to one layout at a time. It has to leave that row before it is added here.
    opcao->addWidget(CMBSEL, 0, 0);
    opcao->addWidget(CMBNOME_RELATORIO, 0, 1);
    opcao->addWidget(LBLAJUDA, 1, 0, 1, 2);
    opcao->setColumnStretch(0, 1);
    opcao->setColumnStretch(1, 1);
    // A label paints no background of its own by default, so a background colour in its palette
    // would not show without this.
    LBLAJUDA->setAutoFillBackground(true);

    // The order of the addTab calls fixes the tab indexes: "Pesquisar" is 0, "Resultado" 7 and
    // "Sintetico" 8. A tab put in between shifts the index of those after it.
    TABGERAL->addTab(montarPesquisar(), QStringLiteral("Pesquisar"));
    // montarArquivo() and montarOpfi() return their bare frame, so the page is wrapped here. The
    // other methods return a finished page, and wrapping those again would only nest a second one.
    TABGERAL->addTab(pagina(this, montarArquivo()), QStringLiteral("Arquivo"));
    TABGERAL->addTab(pagina(this, montarOpfi()), QStringLiteral("OPFI"));
    TABGERAL->addTab(montarPagamento(), QStringLiteral("Pagamento"));
    TABGERAL->addTab(montarEstatistica(), QStringLiteral("Estatistica"));
    TABGERAL->addTab(montarDetalhes(), QStringLiteral("+ Detalhes"));
    auto *dados = new QVBoxLayout(FRADADOS);
    QFont titulo = LBLMDADOS->font();
    // Sized from the caption's own font, so it follows the application's: a 9 point font becomes
    // 17.
    titulo.setPointSize(titulo.pointSize() + 8);
    titulo.setBold(true);
    LBLMDADOS->setFont(titulo);
    LBLMDADOS->setAlignment(Qt::AlignCenter);
    // The spare height is shared one part above the text and two below, so it stands in the upper
    // half: of 300 spare pixels, 100 go above and 200 below.
    dados->addStretch(1);
    dados->addWidget(LBLMDADOS);
    dados->addStretch(2);
    // Not built with pagina(): the frame has to fill the whole tab for the stretches inside it to
    // have any height to share.
    auto *informacao = new QWidget(this);
    (new QVBoxLayout(informacao))->addWidget(FRADADOS);
    TABGERAL->addTab(informacao, QStringLiteral("Informação"));
    TABGERAL->addTab(montarResultado(), QStringLiteral("Resultado"));
    TABGERAL->addTab(montarSintetico(), QStringLiteral("Sintetico"));

    auto *rodape = new QHBoxLayout;
    // The stretch comes first, so the buttons gather at the right edge, in the order of the list
    // below.
    rodape->addStretch(1);
    for (QPushButton *b : {BTPESQUISAR, BtImp, BTEXCEL, BTCANCELAR, BTAJUDA, BTSAIR})
        rodape->addWidget(b);

    // The this-> is needed: the new local variable has the same name and already hides the method
    // inside its own initialiser.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(FRAOPCAO);
    // Only the tabs have a stretch factor, so they take the height gained when the window grows.
    corpo->addWidget(TABGERAL, 1);
    corpo->addLayout(rodape);
}

QWidget *FINANCEIRO_FRMCSTRELEST_FIN::montarPesquisar()
{
    // The title row: the due window, the side, the posting's and the instalment's numbers.
    auto *titulo = new QVBoxLayout(FRATITULO);
    auto *opcoes = new QHBoxLayout;
    opcoes->addWidget(CMBOPCAO_PESQUISA, 1);
    opcoes->addWidget(OPTNFFATURA);
    opcoes->addWidget(OPTNFDUPLICATA);
    titulo->addLayout(opcoes);
    titulo->addWidget(LBLMDESPREC);
    // Kept as a member because alinharCabecalho() sets its left margin later, to bring the first
    // box under the first word of the heading.
    caixasTitulo_ = new QHBoxLayout;
    // alinharCabecalho() takes this same gap off each box's width. If the two differed, every box
    // would stand a little further from its word than the one before.
    caixasTitulo_->setSpacing(kEspacoCaixas);
    // The order is that of the five words in the heading: alinharCabecalho() pairs boxes and words
    // by position alone.
    for (QWidget *w : std::initializer_list<QWidget *>{TXTNR_DESPREC, TXTNR_DUPLFAT, TXTvDuplFat, MSKDT_EM, MSKDT_VENCTO})
        caixasTitulo_->addWidget(w);
    // Takes the width left over at the right, so the boxes stay packed from the left, where the
    // heading starts.
    caixasTitulo_->addStretch(1);
    titulo->addLayout(caixasTitulo_);
    // alinharCabecalho() turns a character's position into pixels by one width for every
    // character, which holds only in a fixed-pitch font. The style hint has Qt pick another
    // typewriter font where this family is not installed.
    QFont fixa(QStringLiteral("Monospace"));
    fixa.setStyleHint(QFont::TypeWriter);
    LBLMDESPREC->setFont(fixa);
    // With no indent and no margin the first character starts at the label's left edge, the zero
    // point from which the box positions are counted.
    LBLMDESPREC->setIndent(0);
    LBLMDESPREC->setMargin(0);

    auto *nota = new QGridLayout(FRANOTAFISCAL_FATURA);
    nota->addWidget(LBLMDOCFATURA, 0, 0, 1, 2);
    nota->addWidget(CMBMODELO_NFFATURA, 1, 0, 1, 2);
    nota->addWidget(TXTNR_NFFAT, 2, 0);
    nota->addWidget(MSKDT_NFFAT, 2, 1);

    // The lists keep their width whatever box the kind shows beside them: a date box
    // of a fixed width would otherwise hold the whole column to the lists' hint.
    QGridLayout *datas = montarBlocoDatas();
    datas->setColumnStretch(1, 1);
    // setAlignment finds only widgets already in the layout, so this has to follow
    // montarBlocoDatas().
    for (QWidget *caixa : {static_cast<QWidget *>(MSKDATA), static_cast<QWidget *>(MSKDATAINICIO),
                           static_cast<QWidget *>(MSKDATAFIM)})
        datas->setAlignment(caixa, Qt::AlignLeft);
    esconderCaixasData();
    FRADATAS->setTitle(QStringLiteral("TEMPO"));
    for (QLabel *l : {LBLMFILTRAR, LBLMSEL})
        l->setCursor(Qt::PointingHandCursor);
    LBLTEMPO->setAlignment(Qt::AlignCenter);
    LBLTEMPO->setWordWrap(true);

    auto *empresa = new QGridLayout(FRAEMPRESA);
    empresa->addWidget(LBLMFIN_EMPRESA, 0, 0);
    empresa->addWidget(CMBEMPRESA, 0, 1, 1, 2);
    empresa->addWidget(CHKPENDENTE, 1, 1);
    empresa->addWidget(CHKPAGO, 1, 2);
    empresa->addWidget(LBLMSPS, 2, 0, 1, 3);
    empresa->addWidget(CMBSTATUS, 3, 0, 1, 3);

    auto *leiaute = new QGridLayout(FRAOPCAO_CSTA_REL);
    leiaute->addWidget(OPTANALITICO, 0, 0);
    leiaute->addWidget(OPTSINTETICO, 0, 1);
    leiaute->addWidget(LBLGRIDSEL, 1, 0);
    leiaute->addWidget(CMBGRID, 1, 1);
    leiaute->addWidget(LBLMORDENAR, 2, 0);
    leiaute->addWidget(CMBORDENAR, 2, 1);
    leiaute->addWidget(LBLMRELATORIO, 3, 0);
    leiaute->addWidget(CMBRELATORIO, 3, 1);

    auto *g = new QGridLayout(FRAPESQUISA);
    g->addWidget(PAINEL, 0, 0);
    g->addWidget(FRAEMPRESA, 0, 1);
    g->addWidget(FRATITULO, 1, 0, 1, 2);
    g->addWidget(FRANOTAFISCAL_FATURA, 2, 0);
    auto *tempo = new QVBoxLayout;
    tempo->addWidget(FRADATAS);
    tempo->addWidget(LBLTEMPO);
    // The dates and the text under them span rows 2 and 3, beside the fiscal note and the report
    // options, so a change in their height does not push those two apart by a row of its own.
    g->addLayout(tempo, 2, 1, 2, 1);
    g->addWidget(FRAOPCAO_CSTA_REL, 3, 0);
    // The columns share the width three to two: of 1000 pixels, about 600 go to the left one, as
    // long as both have their minimum.
    g->setColumnStretch(0, 3);
    g->setColumnStretch(1, 2);
    tabDatasApos(FRANOTAFISCAL_FATURA);
    return pagina(this, FRAPESQUISA);
}

QWidget *FINANCEIRO_FRMCSTRELEST_FIN::montarArquivo()
{
    auto *pagamento = new QFormLayout(FRAPAGAMENTO_COBRANCA);
    pagamento->addRow(LBLMPAGTO, CMBPAGAMENTO);
    // condicoesFinanceiro reads tipoFaturamento and nrFaturamento for receivables alone; on the
    // payables side they narrow nothing.
    auto *fat = new QFormLayout(FRAFAT);
    fat->addRow(LBLMFATURAMENTO, CMBTIPO_FAT);
    fat->addRow(LBLMnFAT, TXTnFat);
    auto *v = new QVBoxLayout(FRAPESQUISA_ARQUIVO);
    v->addWidget(FRAPAGAMENTO_COBRANCA);
    v->addWidget(FRAFAT);
    return FRAPESQUISA_ARQUIVO;
}

// condicoesFinanceiro joins tipoOpfi, formaOpfi and opfi with AND, each as a condition of its own.
// A form that is not of the chosen type therefore finds no title, rather than one choice
// overruling the other.
QWidget *FINANCEIRO_FRMCSTRELEST_FIN::montarOpfi()
{
    auto *f = new QFormLayout(FRAPESQUISA_OPFI);
    f->addRow(LBLMTIPO_OPFI, CMBTIPO_OPFI);
    f->addRow(LBLMFORMA_OPFI, CMBFORMA_OPFI);
    f->addRow(LBLMOPFI, CMBOPERACAO_FINANCEIRA);
    return FRAPESQUISA_OPFI;
}

QWidget *FINANCEIRO_FRMCSTRELEST_FIN::montarPagamento()
{
    // Made without a parent: addLayout further down hands it to the frame's layout, which then
    // owns it and makes its widgets children of the frame.
    auto *datas = new QFormLayout;
    datas->addRow(LBLMDT_PAGO, MSKDT_PAGO);
    datas->addRow(LBLMVALORPAGO, TXTvPago);
    // Keeps the box from being stretched to the full width of the form: 2400 twips are 160 pixels
    // at 96 dpi.
    TXTvPago->setMaximumWidth(ui::Grade::twipsParaPixels(2400));
    auto *conta = new QGridLayout(FRACONTA_MOVIMENTO);
    conta->addWidget(CMBTIPO_CONTA, 0, 0, 1, 3);
    conta->addWidget(OPTCCATIVA, 1, 0);
    conta->addWidget(OPTCCENCERRADA, 1, 1);
    conta->addWidget(OPTCCTODAS, 1, 2);
    conta->addWidget(LBLMCONTA, 2, 0);
    conta->addWidget(CMBNOME_CONTA, 2, 1, 1, 2);
    // Qt's radio buttons exclude one another within one parent. The three were moved into this
    // frame by the addWidget calls above, so the check concerns only them.
    OPTCCATIVA->setChecked(true);
    auto *corrente = new QFormLayout(FRACONTA_MOVIMENTO_CORRENTE);
    corrente->addRow(kit::legenda(this, QStringLiteral("CONTA CORRENTE")), LBLNOMECTA_CORRENTE);
    corrente->addRow(kit::legenda(this, QStringLiteral("AGENCIA")), LBLAGENCIA);
    corrente->addRow(kit::legenda(this, QStringLiteral("BANCO")), LBLFANTASIABCO);
    for (QLabel *l : {LBLNOMECTA_CORRENTE, LBLAGENCIA, LBLFANTASIABCO}) {
        l->setToolTip(QStringLiteral("DE UM DUPLO CLICK NO LABEL PARA SELECIONAR OUTRA OPÇÃO DE CONTA"));
        l->setCursor(Qt::PointingHandCursor);
    }
    auto *v = new QVBoxLayout(FRAPESQUISA_PGTO);
    v->addLayout(datas);
    v->addWidget(FRACONTA_MOVIMENTO);
    v->addWidget(FRACONTA_MOVIMENTO_CORRENTE);
    return pagina(this, FRAPESQUISA_PGTO);
}

// The page is split as condicoesFinanceiro splits its conditions: ccsp and centroCusto count on
// both sides, gasto and despcod for payables only, arrecadacao and reccod for receivables only.
// Each side's frame has a grid row to itself, which closes up if the frame is hidden.
QWidget *FINANCEIRO_FRMCSTRELEST_FIN::montarEstatistica()
{
    auto *despesa = new QFormLayout(FRAESTATISTICA_DESPESA);
    despesa->addRow(LBLMGASTO, CMBNOME_GASTO);
    despesa->addRow(LBLMDESPCOD, CMBNOME_DESPCOD);
    auto *receita = new QFormLayout(FRAESTATISTICA_RECEITA);
    receita->addRow(LBLMARRECADACAO, CMBNOME_ARRECADACAO);
    receita->addRow(LBLMRECCOD, CMBNOME_RECCOD);
    auto *g = new QGridLayout(FRAPESQUISA_ESTATISTICA);
    g->addWidget(LBLMCCSP, 0, 0);
    g->addWidget(CMBNOME_CCSP, 0, 1);
    g->addWidget(LBLMCCUSTO, 1, 0);
    g->addWidget(CMBCENTRO_CUSTO, 1, 1);
    g->addWidget(FRAESTATISTICA_DESPESA, 2, 0, 1, 2);
    g->addWidget(FRAESTATISTICA_RECEITA, 3, 0, 1, 2);
    return pagina(this, FRAPESQUISA_ESTATISTICA);
}

// condicoesNotaFinanceiro reads tipoCtrls, nrCtrls and nrErm for receivables alone, and it puts
// them on the same note row as the note's number, date and model.
QWidget *FINANCEIRO_FRMCSTRELEST_FIN::montarDetalhes()
{
    auto *f = new QFormLayout(FRACONTROLE_SAIDA);
    f->addRow(LBLMCTRLS, CMBTIPO_CTRLS);
    // The exit number's own caption does nothing when clicked; the clickable one
    // belongs to the receiving-protocol frame, which this screen does not show.
    f->addRow(kit::legenda(FRACONTROLE_SAIDA, QStringLiteral("NR CTRLS .:")), TXTNR_CTRLS);
    // It is in no layout and still a child of the screen, so if left visible it would be drawn
    // over the screen's top left corner.
    LBLMNR_CTRLS->hide();
    f->addRow(LBLMERM, TXTNR_ERM);
    (new QVBoxLayout(FRAPESQUISA_DETALHE))->addWidget(FRACONTROLE_SAIDA);
    return pagina(this, FRAPESQUISA_DETALHE);
}

// Wrapped by hand and not by pagina(), whose stretch would compete with the grid for the height:
// here the grid takes whatever the totals line leaves.
QWidget *FINANCEIRO_FRMCSTRELEST_FIN::montarResultado()
{
    auto *totais = new QHBoxLayout;
    // The selection text takes the spare width, which pushes the three totals to the right.
    totais->addWidget(LBLITENSELECIONADOS, 1);
    totais->addWidget(kit::legenda(this, QStringLiteral("TOTAL .:")));
    totais->addWidget(LBLTOTAL);
    totais->addWidget(kit::legenda(this, QStringLiteral("PAGO .:")));
    totais->addWidget(LBLPAGO);
    totais->addWidget(kit::legenda(this, QStringLiteral("ABERTO .:")));
    totais->addWidget(LBLABERTO);
    // A floor for the width keeps the totals line from closing up while the values are empty or
    // short.
    for (QLabel *l : {LBLTOTAL, LBLPAGO, LBLABERTO})
        l->setMinimumWidth(120);
    auto *v = new QVBoxLayout(FRARESULTADO);
    GRIDDADOS->fixarPrimeiraColuna();
    v->addWidget(GRIDDADOS, 1);
    v->addLayout(totais);
    auto *p = new QWidget(this);
    (new QVBoxLayout(p))->addWidget(FRARESULTADO);
    return p;
}

QWidget *FINANCEIRO_FRMCSTRELEST_FIN::montarSintetico()
{
    auto *g = new QGridLayout(FRAAGRUPAMENTO);
    int i = 0;
    for (QCheckBox *c : {CHKAGRP_DTEM, CHKAGRP_NFS, CHKAGRP_NFFAT, CHKAGRP_DTVCTO, CHKAGRP_CCSP, CHKAGRP_STATUS,
                         CHKAGRP_NOTAENTRADA, CHKAGRP_RAZAO}) {
        // Two boxes to a row, read left to right: the third (i = 2) goes to row 1, column 0, and
        // the eighth (i = 7) to row 3, column 1.
        g->addWidget(c, i / 2, i % 2);
        ++i;
    }
    // Row 4 is the first one free after eight boxes. A ninth (i = 8) would land in row 4, column
    // 0, on top of this text, so the row has to move down with it.
    g->addWidget(LBLAJUDASINTETICO, 4, 0, 1, 2);
    return pagina(this, FRAAGRUPAMENTO);
}

// Works from the heading's current text, so it has to run again after that text changes. It finds
// where the five words start, widens the letter spacing if needed, then sets the left margin and
// the box widths from those positions.
void FINANCEIRO_FRMCSTRELEST_FIN::alinharCabecalho()
{
    // The heading is one line whose words stand over the five boxes: each box
    // spans from its word to the next, the letters spaced so that a date box fits
    // between the last two words.
    const QString texto = LBLMDESPREC->text();
    // Positions of the words in characters, not pixels, in rising order.
    std::vector<int> inicios;
    // A word starts at the beginning of the text or after two blanks; a single blank stays inside
    // it. "NR REC  NR FAT" gives 0 and 8, not the 3 of "REC". At position 1 one leading blank is
    // enough, as there is no second character to look back at.
    for (int i = 0; i < texto.size(); ++i)
        if (texto[i] != u' ' && (i == 0 || (texto[i - 1] == u' ' && (i < 2 || texto[i - 2] == u' '))))
            inicios.push_back(i);
    // Any other count leaves font and boxes as they were. The caption set in the constructor has
    // single blanks only, so it counts as one word and ends here.
    if (inicios.size() != 5)
        return;
    // The label's font still carries the spacing of an earlier run. It is cleared before
    // measuring, or each call would add to the last.
    QFont fonte = LBLMDESPREC->font();
    fonte.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    const qreal natural = QFontMetricsF(fonte).horizontalAdvance(QLatin1Char('0'));
    // What the emission date needs between its word and the next: the box and the gap after it.
    const qreal data = MSKDT_EM->sizeHint().width() + kEspacoCaixas;
    // Pixels per character. With a natural width of 7, a date box and gap of 96 and 12 characters
    // between the last two words, 96 / 12 gives 8, so each letter gets 1 extra. The maximum keeps
    // the letters from being squeezed when the text is wide enough already. The divisor cannot be
    // zero, as two starts lie at least three characters apart.
    const qreal largura = std::max(natural, data / (inicios[4] - inicios[3]));
    fonte.setLetterSpacing(QFont::AbsoluteSpacing, largura - natural);
    LBLMDESPREC->setFont(fonte);
    // Brings the first box under its word when the text begins with blanks: a start at 2 with 8
    // pixels per character gives 16.
    caixasTitulo_->setContentsMargins(qRound(inicios[0] * largura), 0, 0, 0);
    QWidget *caixas[] = {TXTNR_DESPREC, TXTNR_DUPLFAT, TXTvDuplFat, MSKDT_EM};
    // Stops at the fourth box, as the width needs the start of the next word. Starts at 0 and 10
    // with 8 pixels per character and a gap of 6 give 80 - 6 = 74; the layout adds the 6 back, so
    // the next box begins at 80.
    for (int i = 0; i < 4; ++i)
        caixas[i]->setFixedWidth(qRound((inicios[size_t(i) + 1] - inicios[size_t(i)]) * largura) - kEspacoCaixas);
    // No word follows the last one, so this box takes the width it asks for.
    MSKDT_VENCTO->setFixedWidth(MSKDT_VENCTO->sizeHint().width());
}

// The second half of opening the screen: the constructor only builds it, and the first mode is
// entered here. Call it once the object is complete and before it is shown.
void FINANCEIRO_FRMCSTRELEST_FIN::iniciar()
{
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] {
        move(0, 0);
        // Set before the restart, so that whatever reiniciarEm() runs already finds the title.
        // Despite its prefix it is assigned plain text here and is no label widget.
        LBLOUTROFORM = titulo_;
        reiniciarEm(ui::modo::INICIAR);
    });
}

// Only stores the three numbers, unchecked, and searches nothing again, so they count from the
// next time they are read. All three are plain ints: the compiler will not notice two of them
// swapped.
void FINANCEIRO_FRMCSTRELEST_FIN::definirLimites(int duplFat, int despesa, int relatorio)
{
    limiteDuplFat_ = duplFat;
    limiteDespesa_ = despesa;
    limiteRelatorio_ = relatorio;
}

void abrirFinanceiroFrmCstrelestFin(const db::Sessao &sessao, aberturas::ConsultaFinanceira modo, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMCSTRELEST_FIN(sessao, aberturas::tituloConsultaFinanceira(modo), pai);
    // The screen deletes itself once closed, so the pointer must not be kept or used after that.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    // Comes before abrirModal so that the screen is already in its first mode when the user sees
    // it.
    tela->iniciar();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::relatorios
