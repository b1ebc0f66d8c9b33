/*
 * Builds what the expense screens have in common: the body, the options of the party search and
 * the payment page. The free functions arrange or hide widgets that the caller has already
 * created. PagamentoDespesa instead creates its controls in the constructor and places none of
 * them; its three montar methods do that, and the screen has to call them. They can run in any
 * order, but once per object, because each installs a layout on a frame that may hold only one.
 */
#include "finance/registrations/operations/entrada_despesa.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/kit.h"
#include "finance/registrations/party_finance/seletor_operacao.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::cadastros {

namespace kit = ui::kit;

namespace {

// Sets up the type, form and operation chain for the expense side. The chain's own layout is
// switched off because montarOperacao puts the combos in FRAOPFI_OPERACAO, and a widget can sit in
// only one layout.
ConfiguracaoSeletor configuracaoDespesa(PerfilSeletor perfil)
{
    ConfiguracaoSeletor c;
    c.lado = Lado::Despesa;
    c.perfil = perfil;
    c.nomes.operacao = "CMBOPERACAO_FINANCEIRA";
    c.layoutProprio = false;
    return c;
}

} // namespace

QVBoxLayout *montarCorpoDespesa(QWidget *corpo, const CorpoDespesa &c, std::initializer_list<QWidget *> paginas,
                                std::initializer_list<QPushButton *> botoes)
{
    auto *opcao = new QHBoxLayout(c.FRAOPCAO);
    opcao->addWidget(c.CMBSEL, 1);
    opcao->addWidget(c.CMBOPCAO, 1);
    // Titles are matched to pages by position, so the caller passes at most three pages, in this
    // order. With two pages, only the first two titles are used.
    static const QString titulos[] = {QStringLiteral("Razão Social"), QStringLiteral("Despesa"),
                                      QStringLiteral("Pagamento")};
    int i = 0;
    for (QWidget *pagina : paginas)
        c.TABGERAL->addTab(pagina, titulos[i++]);

    // The row is created without a parent; v->addLayout below hands it to the body's layout, which
    // then owns it and makes the buttons children of corpo.
    auto *linha = new QHBoxLayout;
    linha->addStretch(1);
    for (QPushButton *b : botoes)
        linha->addWidget(b);
    // The layout installs itself on corpo, which must not have one yet.
    auto *v = new QVBoxLayout(corpo);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(c.FRAOPCAO);
    v->addWidget(c.LBLAJUDA);
    v->addWidget(c.FRASTATUS);
    // The tabs and the bill list have the same stretch factor, so they share the spare height
    // equally, while the frames and the help line above get none of it.
    v->addWidget(c.TABGERAL, 1);
    v->addWidget(c.GRIDDESPESA, 1);
    v->addLayout(linha);
    return v;
}

void montarOpcoesRazao(QGroupBox *FRAOPCSTRAZAO, QComboBox *CMBTIPORAZAO, std::initializer_list<QWidget *> outras)
{
    auto *opcoes = new QHBoxLayout(FRAOPCSTRAZAO);
    opcoes->addWidget(kit::legenda(FRAOPCSTRAZAO, QStringLiteral("TIPO")));
    opcoes->addWidget(CMBTIPORAZAO);
    for (QWidget *w : outras)
        opcoes->addWidget(w);
    opcoes->addStretch(1);
}

// Hidden pages stay in the tab widget and keep their indexes, so a mode can show one again by its
// position.
void ocultarDespesa(QTabWidget *abas, std::initializer_list<QWidget *> controles)
{
    for (QWidget *w : controles)
        w->hide();
    for (int i = 0; i < abas->count(); ++i)
        abas->setTabVisible(i, false);
}

// The struct deletes nothing itself: the controls belong to the screen's widget tree, so these
// pointers are valid only while the screen lives.
PagamentoDespesa::PagamentoDespesa(QWidget *tela, PerfilSeletor perfil)
    : FRAOPFI(kit::quadro(tela, "FRAOPFI")),
      FRAOPFI_OPERACAO(kit::quadro(tela, "FRAOPFI_OPERACAO", QStringLiteral("PAGAMENTO"))),
      seletor(new SeletorOperacao(configuracaoDespesa(perfil), tela)),
      FRAOPFI_VENCTO(kit::quadro(tela, "FRAOPFI_VENCTO", QStringLiteral("VENCIMENTO"))),
      MSKDT_VCTO(kit::caixaMascara(tela, "MSKDT_VCTO")),
      FRAOPFI_PARCELA(kit::quadro(tela, "FRAOPFI_PARCELA", QStringLiteral("FORMA DE PARCELAMENTO"))),
      FRAOPFI_CtaCC(kit::quadro(tela, "FRAOPFI_CtaCC", QStringLiteral("CONTA CORRENTE"))),
      CMBCONTA_CORRENTE(kit::lista(tela, "CMBCONTA_CORRENTE", {.largura = 14})),
      TXTNRDOCBANCARIO(kit::caixa(tela, "TXTNRDOCBANCARIO", {.maximo = 20})),
      FRAOPFI_CtaCartao(kit::quadro(tela, "FRAOPFI_CtaCartao", QStringLiteral("CARTÃO DE CREDITO"))),
      FRAOPFI_DOCUMENTOOP(kit::quadro(tela, "FRAOPFI_DOCUMENTOOP")),
      FRAOPFI_BOLETO(kit::quadro(tela, "FRAOPFI_BOLETO", QStringLiteral("BOLETO BANCARIO"))),
      FRAOPFI_XML(kit::quadro(tela, "FRAOPFI_XML", QStringLiteral("DUPLICATAS DO DOCUMENTO FISCAL"))),
      FRAOPFI_XML_DETALHE(kit::quadro(tela, "FRAOPFI_XML_DETALHE"))
{
    ui::eventos::semDigitacao(CMBCONTA_CORRENTE);
    ui::filtros::maiusculas(TXTNRDOCBANCARIO);
}

// Captions take row 0 and combos row 1 of columns 0 to 2, which leaves column 3 onwards free for
// what the screen adds through the returned grid.
QGridLayout *PagamentoDespesa::montarOperacao()
{
    auto *op = new QGridLayout(FRAOPFI_OPERACAO);
    op->addWidget(kit::legenda(FRAOPFI_OPERACAO, QStringLiteral("TIPO PAGAMENTO")), 0, 0);
    op->addWidget(seletor->CMBTIPO_OPFI, 1, 0);
    op->addWidget(kit::legenda(FRAOPFI_OPERACAO, QStringLiteral("FORMA PAGAMENTO")), 0, 1);
    op->addWidget(seletor->CMBFORMA_OPFI, 1, 1);
    op->addWidget(kit::legenda(FRAOPFI_OPERACAO, QStringLiteral("PAGAMENTO")), 0, 2);
    op->addWidget(seletor->CMBOPFI, 1, 2);
    return op;
}

QHBoxLayout *PagamentoDespesa::montarVencimento()
{
    auto *venc = new QHBoxLayout(FRAOPFI_VENCTO);
    venc->addWidget(kit::legenda(FRAOPFI_VENCTO, QStringLiteral("DATA VENCTO:")));
    venc->addWidget(MSKDT_VCTO);
    return venc;
}

// The page is only created as a child of abas, not added as a tab; montarCorpoDespesa does that
// when the page is passed to it. FRAOPFI_XML_DETALHE enters neither layout, so a screen that uses
// it has to place it.
QWidget *PagamentoDespesa::montarPagina(QTabWidget *abas)
{
    auto *opfi = new QGridLayout(FRAOPFI);
    // The frames span both columns except in row 1, where the due date and the instalments stand
    // side by side and the instalments take the spare width.
    opfi->addWidget(FRAOPFI_OPERACAO, 0, 0, 1, 2);
    opfi->addWidget(FRAOPFI_VENCTO, 1, 0);
    opfi->addWidget(FRAOPFI_PARCELA, 1, 1);
    opfi->addWidget(FRAOPFI_CtaCC, 2, 0, 1, 2);
    opfi->addWidget(FRAOPFI_CtaCartao, 3, 0, 1, 2);
    opfi->addWidget(FRAOPFI_DOCUMENTOOP, 4, 0, 1, 2);
    opfi->addWidget(FRAOPFI_BOLETO, 5, 0, 1, 2);
    opfi->setColumnStretch(1, 1);
    auto *pagina = new QWidget(abas);
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(FRAOPFI);
    v->addWidget(FRAOPFI_XML, 1);
    v->addStretch(0);
    return pagina;
}

} // namespace arv::cadastros
