/*
 * Builds the pages and frames common to the service-invoice views and fills them from a record. A
 * derived view places the frames and pages, then hands over a record whose columns bear the shared
 * names; display goes by label name and column name, so the same code serves both kinds of
 * invoice. Code texts stand in read-only combo edits, and a code's description is written only
 * when the record holds the code. Clearing empties labels, combos and the description, but leaves
 * the retention options as they are.
 */
#include "fiscal/screens/nfse_views/vista_nfse.h"

#include "core/text/numero_texto.h"
#include "core/ui/formato_grade.h"
#include "core/ui/kit.h"
#include "fiscal/screens/document_view/formato_vista.h"
#include "fiscal/screens/document_view/registro_documento.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::fiscal {

namespace kit = ui::kit;

// The combos and the text box are created as children of the view and move into their frames when
// the pages are laid out. montarNotaServico is not called here, so the tab set stays without pages
// until a derived view calls it.
VistaNfse::VistaNfse(const DescritorVista &descritor, const db::Sessao &sessao, QWidget *pai)
    : VistaFiscal(descritor, sessao, pai),
      TABNOTASERV(novoConjunto(this, "TABNOTASERV")),
      CMBTIPO_RPS(listaTexto("CMBTIPO_RPS")),
      CMBNATUREZANFSE(listaTexto("CMBNATUREZANFSE")),
      CMBRETER_FONTE(listaTexto("CMBRETER_FONTE")),
      CMBOBRA_CADE(listaTexto("CMBOBRA_CADE")),
      CMBOBRA(listaTexto("CMBOBRA")),
      CMBARTE(listaTexto("CMBARTE")),
      TXTDESCRICAO_SERVICO(kit::texto(this, "TXTDESCRICAO_SERVICO"))
{
    TXTDESCRICAO_SERVICO->setReadOnly(true);
    // These labels have no place on a page, yet mostrarNotaServico and mostrarPagamento write
    // codes and totals to them, so they must exist under these names.
    rotulosOcultos({"LBLIDtRPS", "LBLcNopServ", "LBLvTotCSLL", "LBLvTotPIS", "LBLvTotCofins", "LBLfOpfi", "LBLTOpfi",
                    "LBLOpfi", "LBLpOPFI", "LBLcMO", "LBLIDtRS"});
}

// The combo is created editable because only an editable QComboBox has a lineEdit(); the display
// and clearing code uses that pointer without a test. Making the edit read-only stops typing while
// setText still works from code.
QComboBox *VistaNfse::listaTexto(const char *nome)
{
    // A code's text stands in the combo's edit part; its list stays empty.
    QComboBox *c = kit::lista(this, nome, {.largura = 30, .digitavel = true});
    c->lineEdit()->setReadOnly(true);
    return c;
}

QString VistaNfse::textoDe(const QComboBox *lista)
{
    // The shown text was never chosen from the list, so it is read from the edit; currentText
    // serves a combo that is not editable and has no edit part.
    return lista->lineEdit() ? lista->lineEdit()->text() : lista->currentText();
}

QGroupBox *VistaNfse::quadroStatus()
{
    QGroupBox *q = novoQuadro(this, "FRASTATUS_ARVENTIS");
    campos(q, {{{"SPS-STATUS DO PROCESSO ARVENTIS", {{"LBLSTATUS_ARVENTIS", Largura::Longa}}}}});
    return q;
}

void VistaNfse::montarNotaServico()
{
    // Moves the combos and the description box, made in the constructor, into the pages. Each
    // exists once, so this is to run once per view.
    TABNOTASERV->addTab(paginaNfse(), QStringLiteral("NFSe"));
    TABNOTASERV->addTab(paginaDescricao(), QStringLiteral("Descrição do Serviço"));
    TABNOTASERV->addTab(paginaValores(), QStringLiteral("VL.Serviço"));
}

// The frame's own layout is made by campos, and the rows below are appended to it through a cast
// to QVBoxLayout that is not tested. campos must therefore come first and leave that kind of
// layout on the frame.
QWidget *VistaNfse::paginaNfse()
{
    QGroupBox *nfse = novoQuadro(this, "FRANOTASERV_NFSe");
    campos(nfse, {{{"NOTA SERVIÇO", {{"LBLNR_NFSe"}}},
                   {"DATA NFSe", {{"LBLDT_NFSe"}}},
                   {"SERIE", {{"LBLSERIE", Largura::Curta}}},
                   {"RPS", {{"LBLRPS"}}}}});
    auto *listas = new QGridLayout;
    listas->addWidget(kit::legenda(nfse, QStringLiteral("TIPO DE RPS")), 0, 0);
    listas->addWidget(CMBTIPO_RPS, 1, 0);
    listas->addWidget(kit::legenda(nfse, QStringLiteral("CODIGO DO SERVIÇO / ATIVIDADE")), 0, 1);
    listas->addWidget(CMBNATUREZANFSE, 1, 1);
    listas->setColumnStretch(1, 2);
    // Attaching the grid to the frame's layout also gives the combos the frame as parent. They
    // remain descendants of the view, so recursive searches still find them.
    qobject_cast<QVBoxLayout *>(nfse->layout())->addLayout(listas);

    // The retention choice: nothing fills it; the options keep "ISS-NÃO RETER".
    auto *retencao = new QHBoxLayout;
    retencao->addWidget(kit::legenda(nfse, QStringLiteral("Retenção de Impostos :")));
    retencao->addWidget(CMBRETER_FONTE, 1);
    QRadioButton *reter = kit::opcao(nfse, "OPTISS_SIM", QStringLiteral("ISS-RETER"));
    QRadioButton *naoReter = kit::opcao(nfse, "OPTISS_NAO", QStringLiteral("ISS-NÃO RETER"));
    // Radio buttons with the same parent exclude each other, so checking this one is enough.
    // Neither limparValores nor the display functions touch the pair, so the choice set here
    // outlasts a change of record.
    naoReter->setChecked(true);
    retencao->addWidget(reter);
    retencao->addWidget(naoReter);
    qobject_cast<QVBoxLayout *>(nfse->layout())->addLayout(retencao);

    QGroupBox *obra = novoQuadro(nfse, "FRACONSTRUCAO_CIVIL", QStringLiteral("CONSTRUÇÃO CIVIL"));
    // This frame gets its grid directly and does not go through campos: a widget takes one layout,
    // and Qt refuses a second.
    auto *g = new QGridLayout(obra);
    g->addWidget(kit::legenda(obra, QStringLiteral("Lista de Obras Cadastradas")), 0, 0);
    g->addWidget(CMBOBRA_CADE, 1, 0);
    g->addWidget(kit::legenda(obra, QStringLiteral("Código Obra:")), 0, 1);
    g->addWidget(CMBOBRA, 1, 1);
    g->addWidget(kit::legenda(obra, QStringLiteral("Código A.R.T:")), 0, 2);
    g->addWidget(CMBARTE, 1, 2);
    g->setColumnStretch(0, 2);
    qobject_cast<QVBoxLayout *>(nfse->layout())->addWidget(obra);
    return pagina({nfse});
}

QWidget *VistaNfse::paginaDescricao()
{
    QGroupBox *q = novoQuadro(this, "FRANOTASERV_DESCRICAO", QStringLiteral("Descrição do Serviço"));
    auto *v = new QVBoxLayout(q);
    v->addWidget(kit::legenda(q, QStringLiteral("DESCRIÇÃO DO SERVIÇO")));
    // Stretch 1 gives the text box the spare height, while the caption above keeps its own.
    v->addWidget(TXTDESCRICAO_SERVICO, 1);
    return pagina({q}, false);
}

QWidget *VistaNfse::paginaValores()
{
    QGroupBox *q =
        novoQuadro(this, "FRANOTASERVICO", QStringLiteral("DETALHAMENTO DE VALORES -PRESTADOR DE SERVIÇO"));
    // Each inner group is a row of captions with their boxes. The label names must match those in
    // mostrarNotaServico letter for letter, capitals included: LBLvTotISSRet and LBLvTotIss differ
    // in more than the ending.
    campos(q, {{{"VALOR DO SERVIÇO", {{"LBLvSERVICO"}}}},
               {{"CSSL", {{"LBLvTotRetCSLL"}}},
                {"%pCSLL", {{"LBLpCSLL", Largura::Curta}}},
                {"PIS/PASEP", {{"LBLvTotRetPis"}}},
                {"%PIS", {{"LBLpPis", Largura::Curta}}},
                {"COFINS", {{"LBLvTotRetCofins"}}},
                {"%COFINS", {{"LBLpCofins", Largura::Curta}}}},
               // The third box of each row, the rate, is on the page but nothing fills it.
               {{"BASE CALCULO IRRF -IMPOSTO RETIDO",
                 {{"LBLvTotBC_IRRF"}, {"LBLvTotIRRF"}, {"LBLpIRPJ", Largura::Curta}}},
                {"BASE CALCULO -INSS -PREVIDENCIA",
                 {{"LBLvTotBC_RetPrev"}, {"LBLvTotRetPrev"}, {"LBLpINSS", Largura::Curta}}}},
               {{"Base Calculo Iss .:", {{"LBLvTotBC_Iss"}}},
                {"Aliquota Iss .:", {{"LBLpISS", Largura::Curta}}},
                {"Valor do  Iss  .:", {{"LBLvTotIss"}}}},
               {{"( - ) ISS Retido", {{"LBLvTotISSRet"}}},
                {"( - ) Retençoes Federais", {{"LBLvRETENCAOFEDERAL"}}},
                {"( - ) Desconto Condicionado", {{"LBLvTotDescCond"}}},
                {"( - ) Desconto Incondicionado", {{"LBLvTotDescInCond"}}}},
               {{"(= )Valor Liquido ", {{"LBLvLIQUIDO"}}}}});
    return pagina({q});
}

// The three frames sit in a plain container without margins, so a derived view can place them as
// one widget. Installment count and due date share the lower row, and either frame can be hidden
// without moving the operation frame above.
QWidget *VistaNfse::quadrosPagamento(QWidget *pai)
{
    auto *w = new QWidget(pai);
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    QGroupBox *operacao = novoQuadro(w, "FRAOPFI_OPERACAO", QStringLiteral("PAGAMENTO"));
    campos(operacao, {{{"PAGAMENTO", {{"LBLOPERACAO_FINANCEIRA", Largura::Longa}}},
                       {"FORMA PAGAMENTO", {{"LBLFORMA_OPFI"}}},
                       {"TIPO PAGAMENTO", {{"LBLTIPO_OPFI"}}}}});
    QGroupBox *parcela = novoQuadro(w, "FRAOPFI_PARCELA", QStringLiteral("FORMA DE PARCELAMENTO"));
    campos(parcela, {{{"NR PARCELA.:", {{"LBLTPAR", Largura::Curta}}}}, {{nullptr, {{"LBLPRAZO_OPFI", Largura::Longa}}}}});
    QGroupBox *vencto = novoQuadro(w, "FRAOPFI_VENCTO");
    campos(vencto, {{{"VENCIMENTO", {{"LBLDT_VCTO"}}}}});
    auto *h = new QHBoxLayout;
    h->addWidget(parcela);
    h->addWidget(vencto);
    v->addWidget(operacao);
    v->addLayout(h);
    return w;
}

void VistaNfse::limparValores()
{
    // The search returns each QLabel below the view, captions among them. Comparing the pointer
    // with what rotulo() gives for the label's name clears the label only if it is the one
    // registered under that name; any other keeps its text.
    for (QLabel *l : findChildren<QLabel *>())
        if (rotulo(l->objectName()) == l)
            l->clear();
    for (QComboBox *c : {CMBTIPO_RPS, CMBNATUREZANFSE, CMBRETER_FONTE, CMBOBRA_CADE, CMBOBRA, CMBARTE})
        c->lineEdit()->clear();
    TXTDESCRICAO_SERVICO->clear();
}

// Descriptions are tied to their codes: with IDtRPS or cNopServ NULL the text is blank whatever
// the joined column holds. Every field is written on each call, blank ones too, so a second record
// leaves no text of the first.
void VistaNfse::mostrarNotaServico(const RegistroDocumento &r, QStringView colunaRps)
{
    escrever(u"LBLSTATUS_ARVENTIS", r[u"SPS"] ? vista::texto(r[u"STATUS"]) : QString());
    escrever(u"LBLNR_NFSe", vista::texto(r[u"NR_NFSe"]));
    escrever(u"LBLDT_NFSe", vista::data(r[u"DT_NFSe"]));
    escrever(u"LBLSERIE", vista::texto(r[u"SERIE"]));
    // The name differs between the two reads: RPS for an issued invoice, RPS_terc for a received
    // one.
    escrever(u"LBLRPS", vista::texto(r[colunaRps]));
    escrever(u"LBLIDtRPS", vista::texto(r[u"IDtRPS"]));
    CMBTIPO_RPS->lineEdit()->setText(r[u"IDtRPS"] ? vista::texto(r[u"TIPO_RPS"]) : QString());
    escrever(u"LBLcNopServ", vista::texto(r[u"cNopServ"]));
    CMBNATUREZANFSE->lineEdit()->setText(r[u"cNopServ"] ? vista::texto(r[u"NOME_NATUREZAOP"]) : QString());
    // The construction-work fields are emptied whatever the invoice holds.
    for (QComboBox *c : {CMBOBRA_CADE, CMBOBRA, CMBARTE})
        c->lineEdit()->clear();
    TXTDESCRICAO_SERVICO->setPlainText(vista::texto(r[u"Descricao_Servico"]));

    // Labels and columns are paired by hand because one name does not follow from the other:
    // LBLvTotBC_Iss takes vTotBC_ISS, and LBLvRETENCAOFEDERAL takes vTotDeducao. Percentages pass
    // through the same money format as amounts. Inside the loop rotulo is the label's name and
    // hides the method so called.
    for (const auto &[rotulo, coluna] : std::initializer_list<std::pair<QStringView, QStringView>>{
             {u"LBLvSERVICO", u"vSERVICO"},         {u"LBLvTotCSLL", u"vTotCSLL"},
             {u"LBLvTotRetCSLL", u"vTotRetCSLL"},   {u"LBLpCSLL", u"pCSLL"},
             {u"LBLvTotRetPis", u"vTotRetPis"},     {u"LBLvTotPIS", u"vTotPis"},
             {u"LBLpPis", u"pPIS"},                 {u"LBLvTotRetCofins", u"vTotRetCofins"},
             {u"LBLvTotCofins", u"vTotCofins"},     {u"LBLpCofins", u"pCofins"},
             {u"LBLvTotBC_IRRF", u"vTotBC_IRRF"},   {u"LBLvTotIRRF", u"vTotIRRF"},
             {u"LBLvTotBC_RetPrev", u"vTotBC_RetPrev"}, {u"LBLvTotRetPrev", u"vTotRetPrev"},
             {u"LBLvTotBC_Iss", u"vTotBC_ISS"},     {u"LBLpISS", u"pISS"},
             {u"LBLvTotIss", u"vTotIss"},           {u"LBLvTotISSRet", u"vTotIssRet"},
             {u"LBLvRETENCAOFEDERAL", u"vTotDeducao"}, {u"LBLvTotDescCond", u"vTotDescCond"},
             {u"LBLvTotDescInCond", u"vTotDescInCond"}, {u"LBLvLIQUIDO", u"vLIQUIDO"}})
        escrever(rotulo, vista::dinheiro(r[coluna]));
}

// The net and discount columns are parameters because the reads name them differently; the
// discount, for one, is Vdesc_receita for a receivable and Vdesc_despesa for a payable. The other
// columns come from colunasPagamento under the same names for both sides.
void VistaNfse::mostrarPagamento(const RegistroDocumento &r, QStringView colunaLiquido, QStringView colunaDesconto,
                                 const QString &tparNulo)
{
    escrever(u"LBLvOrig", vista::dinheiroOuVazio(r[u"vOrig"]));
    // The discount and the change show "0.00" with a point when empty, and the
    // change its amount with a point and no thousands mark, as the screens have them.
    escrever(u"LBLvDesc", r[colunaDesconto] ? vista::dinheiro(r[colunaDesconto]) : QStringLiteral("0.00"));
    // An absent net or paid value leaves the box blank, unlike the discount and the change, which
    // fall back to a zero text.
    escrever(u"LBLvLiq", vista::dinheiroOuVazio(r[colunaLiquido]));
    escrever(u"LBLvPag", vista::dinheiroOuVazio(r[u"vPag"]));
    escrever(u"LBLvTroco",
             r[u"vTroco"] ? arv::texto::FORMATAR_NUMERO(vista::dinheiro(r[u"vTroco"])) : QStringLiteral("0.00"));
    escrever(u"LBLfOpfi", vista::texto(r[u"fOpfi"]));
    const bool comForma = r[u"fOpfi"].has_value();
    escrever(u"LBLFORMA_OPFI", comForma ? vista::texto(r[u"FORMA_OPFI"]) : QString());
    // The type belongs to the form, so it needs both codes: with no fOpfi the type's code and text
    // are blank, and with a form whose tOPFI is NULL only the form's text shows.
    const bool comTipo = comForma && r[u"tOPFI"].has_value();
    escrever(u"LBLTOpfi", comForma ? vista::texto(r[u"tOPFI"]) : QString());
    escrever(u"LBLTIPO_OPFI", comTipo ? vista::texto(r[u"TIPO_OPFI"]) : QString());
    escrever(u"LBLOpfi", vista::texto(r[u"Opfi"]));
    escrever(u"LBLOPERACAO_FINANCEIRA", r[u"Opfi"] ? vista::texto(r[u"OPERACAO_FINANCEIRA"]) : QString());
    // tparNulo stands in only for a NULL count; a stored 0 is shown as it is stored.
    escrever(u"LBLTPAR", r[u"Tpar"] ? vista::texto(r[u"Tpar"]) : tparNulo);
    escrever(u"LBLpOPFI", vista::texto(r[u"pOpfi"]));
    escrever(u"LBLPRAZO_OPFI", r[u"pOpfi"] ? vista::texto(r[u"PRAZO_OPFI"]) : QString());
    escrever(u"LBLDT_VCTO", vista::data(r[u"DT_VCTO"]));
    escrever(u"LBLcMO", vista::texto(r[u"cMO"]));
    escrever(u"LBLMOEDA_ORIGINAL", r[u"cMO"] ? vista::texto(r[u"MOEDA_ORIGINAL"]) : QString());
    // The rate reads as the number it holds, the Brazilian way: the server's own
    // text shows a rate of 5,25 as "5.2500", which reads as thousands.
    escrever(u"LBLCFMO", ui::formato::numero(r[u"CFMO"]));
}

} // namespace arv::fiscal
