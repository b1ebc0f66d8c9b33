// The card statement screen driven through its widgets: its start, the cascade of
// sides, options and tasks, the two lists, a pending bill clicked and paid at once and
// in instalments with interest, the checks and refusals that write nothing, and the
// screen inside a 1024x768 and a 1280x1024 monitor in each mode.
#include "teste_main.h"

#include "fixture_conta_cartao.h"
#include "registro_teste.h"
#include "tela_teste.h"

#include "core/ui/ajuda.h"
#include "core/ui/area_tela.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "finance/treasury/card_statement/financeiro_frmconta_cartao.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>

#include <memory>
#include <optional>

using namespace arv;
using namespace arv::tesouraria;
using namespace arv::teste::contacartao;
using namespace Qt::StringLiterals;
using teste::escolher;

namespace {

teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

std::unique_ptr<FINANCEIRO_FRMCONTA_CARTAO> abrir()
{
    auto t = std::make_unique<FINANCEIRO_FRMCONTA_CARTAO>(sessao(), u"REAL"_s);
    t->INICIAR_TELA();
    t->show();
    return t;
}

QStringList itens(const QComboBox *c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

QStringList botoesVisiveis(FINANCEIRO_FRMCONTA_CARTAO &t)
{
    QStringList r;
    for (QPushButton *b : {t.BTPAGAR, t.BTSALVAR, t.BTCANCELAR, t.BTAJUDA, t.BTSAIR})
        if (b->isVisible())
            r << b->objectName();
    return r;
}

QStringList cabecalhos(const ui::Grade *g)
{
    QStringList r;
    for (int c = 0; c < g->colunas(); ++c)
        r << g->texto(0, c);
    return r;
}

// The screen on the pending bills of a card, in mode "PAGAR".
std::unique_ptr<FINANCEIRO_FRMCONTA_CARTAO> pendencias(const QString &cartao)
{
    auto t = abrir();
    escolher(t->CMBSEL, u"DESPESA"_s);
    escolher(t->CMBOPCAO, cartao);
    escolher(t->CMBSELOPCAO, u"PENDENCIAS"_s);
    return t;
}

} // namespace

class tst_FinanceiroFrmContaCartao : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { carregarCartoes(); }
    void init()
    {
        prepararTabelas();
        servicos().mensagens.limpar();
    }

    void inicio()
    {
        auto t = abrir();
        QCOMPARE(t->windowTitle(), u"CARTAO DE CREDITO"_s);
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QVERIFY(t->FRAOPCAO->isVisible());
        QVERIFY(!t->CMBOPCAO->isVisible());
        QVERIFY(!t->TABGERAL->isVisible());
        QCOMPARE(t->LBLAJUDA->text(), u"SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"_s);
        QCOMPARE(itens(t->CMBSEL), (QStringList{u"DESPESA"_s, u"RECEITA"_s}));
        // The procedure's name in the action frame.
        QVERIFY(t->LBLSELECAO->isVisible());
        QCOMPARE(t->LBLSELECAO->text(), u"CONTA CARTAO"_s);
        QCOMPARE(botoesVisiveis(*t), (QStringList{u"BTCANCELAR"_s, u"BTAJUDA"_s, u"BTSAIR"_s}));
        // The buttons run along the top, over the action frame, left to right.
        const QString fora =
            teste::foraDaLinhaDoAlto(*t, {t->BTPAGAR, t->BTSALVAR, t->BTCANCELAR, t->BTAJUDA, t->BTSAIR}, *t->FRAOPCAO);
        QVERIFY2(fora.isEmpty(), qPrintable(fora));
        t->BTPAGAR->hide();
        t->BTSALVAR->hide();
        QCOMPARE(cabecalhos(t->GRIDDADOS),
                 (QStringList{u"DATA COMPRA"_s, u"RAZÃO SOCIAL"_s, u"VALOR EMITIDO"_s, u"ORPAG"_s, u"DATA PGTO"_s,
                              u"DOCUMENTO"_s, u"COD.RAZAO"_s, u"DUPLICATA"_s, u"FATURA"_s, u"SIT"_s}));
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
    }

    // "AJUDA" opens the help window handing it nothing of the screen: it gets the
    // last title handed over in the run, as from the main menu.
    void ajudaSemNadaEntregue_data()
    {
        teste::linhasDoUltimoTitulo();
    }
    void ajudaSemNadaEntregue()
    {
        QFETCH(QString, ultimo);
        const teste::AjudaContada ajuda;
        auto t = abrir();
        QVERIFY(t->BTAJUDA->isEnabled());
        QCOMPARE(teste::tituloDaAjuda(ajuda, t->BTAJUDA, ultimo), ultimo);
    }

    void ladoDePagar()
    {
        auto t = abrir();
        escolher(t->CMBSEL, u"DESPESA"_s);
        QCOMPARE(t->LBLPROCESSO, u"PAGAR"_s);
        QCOMPARE(t->LBLOPCAO->text(), u"CARTAO CREDITO"_s);
        QCOMPARE(itens(t->CMBOPCAO),
                 (QStringList{u"CARTAO 31"_s, u"SEM CONTA"_s, u"SEM DIA"_s, u"VISA EMPRESA"_s}));
        QCOMPARE(itens(t->CMBPARCELA).first(), u"2"_s);
        QCOMPARE(itens(t->CMBPARCELA).last(), u"12"_s);
        QVERIFY(itens(t->CMBANO).contains(u"2021"_s));
        // The months in the order of their names, as the month table's column is read.
        QCOMPARE(itens(t->CMBMES),
                 (QStringList{u"ABRIL"_s, u"AGOSTO"_s, u"DEZEMBRO"_s, u"FEVEREIRO"_s, u"JANEIRO"_s, u"JULHO"_s,
                              u"JUNHO"_s, u"MAIO"_s, u"MARÇO"_s, u"NOVEMBRO"_s, u"OUTUBRO"_s, u"SETEMBRO"_s}));
        QCOMPARE(itens(t->CMBJUROS), (QStringList{u"SEM JUROS"_s, u"COM JUROS"_s}));
        QCOMPARE(botoesVisiveis(*t), (QStringList{u"BTCANCELAR"_s, u"BTAJUDA"_s}));
        escolher(t->CMBOPCAO, u"VISA EMPRESA"_s);
        QCOMPARE(itens(t->CMBSELOPCAO), (QStringList{u"CONSULTA"_s, u"PAGAMENTO"_s, u"MANUTENÇÃO"_s, u"PENDENCIAS"_s}));
        escolher(t->CMBSELOPCAO, u"CONSULTA"_s);
        QCOMPARE(itens(t->CMBESCOLHA).size(), 5);
        // A card without movements: the box and the headers on an empty list.
        escolher(t->CMBSELOPCAO, u"MANUTENÇÃO"_s);
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"NÃO OCORREU SELEÇÃO DOS ITEMS SELECIONADOS"_s);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        // Cancel goes back to the start and shows Sair again.
        t->BTCANCELAR->click();
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(t->CMBSEL->currentText(), QString());
        QVERIFY(t->BTSAIR->isVisible());
    }

    // A month the month table no longer keeps live is not offered.
    void mesesVivos()
    {
        rodar(u"UPDATE ZTR_MES SET SIT_REG = 'D' WHERE MES_NR = 7"_s);
        const auto devolver = qScopeGuard([] { rodar(u"UPDATE ZTR_MES SET SIT_REG = 'E' WHERE MES_NR = 7"_s); });
        auto t = abrir();
        escolher(t->CMBSEL, u"DESPESA"_s);
        QCOMPARE(itens(t->CMBMES),
                 (QStringList{u"ABRIL"_s, u"AGOSTO"_s, u"DEZEMBRO"_s, u"FEVEREIRO"_s, u"JANEIRO"_s, u"JUNHO"_s,
                              u"MAIO"_s, u"MARÇO"_s, u"NOVEMBRO"_s, u"OUTUBRO"_s, u"SETEMBRO"_s}));
        QCOMPARE(t->CMBMES->currentIndex(), -1);
    }

    // Back at the start the action frame shows again with the task and detail lists
    // as the cascade left them: only the option combo and the tab set are hidden.
    void cancelarDeixaCascata()
    {
        auto t = abrir();
        escolher(t->CMBSEL, u"DESPESA"_s);
        escolher(t->CMBOPCAO, u"VISA EMPRESA"_s);
        escolher(t->CMBSELOPCAO, u"CONSULTA"_s);
        t->BTCANCELAR->click();
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QVERIFY(t->FRAOPCAO->isVisible());
        QVERIFY(!t->CMBOPCAO->isVisible());
        QVERIFY(t->CMBSELOPCAO->isVisible());
        QVERIFY(t->CMBESCOLHA->isVisible());
        QCOMPARE(t->CMBSELOPCAO->currentText(), u"CONSULTA"_s);
        QCOMPARE(itens(t->CMBESCOLHA).size(), 5);
    }

    // No card to pay with: the filler's plain box, and an empty option list.
    void semCartao()
    {
        rodar(u"UPDATE FIN_CAD_ADM SET CARTAO_CREDITO = 'RECEBER'"_s);
        auto t = abrir();
        escolher(t->CMBSEL, u"DESPESA"_s);
        carregarCartoes();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u"NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"_s);
        QCOMPARE(servicos().mensagens.vistas().back().icone, ui::Mensagens::Icone::Nenhum);
        QCOMPARE(servicos().mensagens.vistas().back().botoes, ui::Mensagens::Botoes::Ok);
        QCOMPARE(t->CMBOPCAO->count(), 0);
    }

    void ladoDeReceber()
    {
        auto t = abrir();
        escolher(t->CMBSEL, u"RECEITA"_s);
        QCOMPARE(t->LBLPROCESSO, u"RECEBER"_s);
        QCOMPARE(t->LBLOPCAO->text(), u"ADMINISTRADORA"_s);
        QCOMPARE(itens(t->CMBOPCAO), (QStringList{u"VISA D'ÁVILA"_s}));
        escolher(t->CMBOPCAO, u"VISA D'ÁVILA"_s);
        QCOMPARE(itens(t->CMBSELOPCAO), (QStringList{u"CONSULTA"_s, u"RECEITA"_s, u"MANUTENÇÃO"_s, u"ORPAG"_s}));
        escolher(t->CMBSELOPCAO, u"RECEITA"_s);
        QCOMPARE(itens(t->CMBESCOLHA), (QStringList{u"BAIXAR CREDITO"_s, u"EXTORNAR CREDITO"_s}));
        escolher(t->CMBSELOPCAO, u"ORPAG"_s);
        QVERIFY(itens(t->CMBESCOLHA).isEmpty());
    }

    // "Im&primir" stands in the top row, hidden until a list found rows; an empty
    // list and every new mode withdraw it. Nothing prints the card lists yet.
    void imprimirAposLista()
    {
        pendente(1, u"VISA EMPRESA"_s, u"PARCELADO"_s, u"100.00"_s);
        auto t = abrir();
        auto *imp = t->findChild<QPushButton *>(u"BtImp"_s);
        QVERIFY(imp);
        QCOMPARE(imp->text(), u"Im&primir"_s);
        QVERIFY(!imp->isVisible());
        escolher(t->CMBSEL, u"DESPESA"_s);
        QVERIFY(!imp->isVisible());
        escolher(t->CMBOPCAO, u"VISA EMPRESA"_s);
        escolher(t->CMBSELOPCAO, u"PENDENCIAS"_s);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QVERIFY(imp->isVisible());
        QVERIFY(!imp->isEnabled());
        const QString fora = teste::foraDaLinhaDoAlto(*t, {t->BTCANCELAR, imp, t->BTAJUDA}, *t->FRAOPCAO);
        QVERIFY2(fora.isEmpty(), qPrintable(fora));
        escolher(t->CMBSELOPCAO, u"MANUTENÇÃO"_s);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        QVERIFY(!imp->isVisible());
        escolher(t->CMBSELOPCAO, u"PENDENCIAS"_s);
        QVERIFY(imp->isVisible());
        teste::clicarLinha(t->GRIDDADOS, 1);
        t->BTPAGAR->click();
        QCOMPARE(t->LBLPROCESSO, u"PAGTO"_s);
        QVERIFY(!imp->isVisible());
    }

    // A bill clicked, paid in two instalments with interest 1,5 % and fee 5,00; the
    // screen starts again and the movement shows in the card's open movements.
    void pagarParcelado()
    {
        pendente(1, u"VISA EMPRESA"_s, u"PARCELADO"_s, u"100.00"_s);
        auto t = pendencias(u"VISA EMPRESA"_s);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->GRIDDADOS->textosLinha(1),
                 (QStringList{u"20/05/2021"_s, u"FORNECEDOR 1"_s, u"100,00"_s, u"OP1"_s, QString(), u"NF 1"_s, u"5"_s,
                              u"1"_s, u"11/04/2021"_s, QString()}));
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->LBLTIPOPAGTO->text(), u"PARCELADO"_s);
        QCOMPARE(t->LBLAD->text(), u"VISA D'ÁVILA"_s);
        QCOMPARE(t->LBLCODAD->text(), u"77"_s);
        QCOMPARE(t->LBLTITULAR->text(), u"JOÃO D'ÁVILA"_s);
        QCOMPARE(t->LBLDIA->text(), u"10"_s);
        QCOMPARE(t->LBLVLPAGO->text(), u"100,00"_s);
        QCOMPARE(t->LBLDUPLICATA->text(), u"1"_s);
        QCOMPARE(t->CMBMES->currentText(), u"MAIO"_s);
        QCOMPARE(t->CMBANO->currentText(), u"2021"_s);
        QVERIFY(t->BTPAGAR->isVisible());
        // A month chosen in the list, and the row clicked again: the payment still
        // starts in the month of the bill's date.
        escolher(t->CMBMES, u"JULHO"_s);
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->CMBMES->currentText(), u"JULHO"_s);
        t->BTPAGAR->click();
        QCOMPARE(t->LBLPROCESSO, u"PAGTO"_s);
        QCOMPARE(t->MSKVENCIMENTO->texto(), u"10/05/2021"_s);
        // The payment tab alone.
        QVERIFY(t->TABGERAL->isTabVisible(FINANCEIRO_FRMCONTA_CARTAO::Pagamento));
        QVERIFY(!t->TABGERAL->isTabVisible(FINANCEIRO_FRMCONTA_CARTAO::TipoPagamento));
        QVERIFY(!t->TABGERAL->isTabVisible(FINANCEIRO_FRMCONTA_CARTAO::Cartao));
        QCOMPARE(botoesVisiveis(*t), (QStringList{u"BTSALVAR"_s, u"BTCANCELAR"_s, u"BTAJUDA"_s}));
        QCOMPARE(t->TXTTAXA->text(), u"0,00"_s);
        QVERIFY(!t->FRAJUROS->isEnabled());
        escolher(t->CMBJUROS, u"COM JUROS"_s);
        QVERIFY(t->FRAJUROS->isEnabled());
        t->TXTTAXA->setText(u"1,5"_s);
        t->TXTTAC->setText(u"5,00"_s);
        escolher(t->CMBPARCELA, u"2"_s);
        QCOMPARE(t->LBLVLPARCELA->text(), u"53,25"_s);
        t->BTSALVAR->click();
        QVERIFY2(servicos().mensagens.vistas().empty(), qPrintable(servicos().mensagens.ultimoTexto()));
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(duplicatasCartao(), u"VISA EMPRESA|2021-05-10|53.25|53.25|052021|PARCELADO|D|C|E;"
                                     "VISA EMPRESA|2021-06-10|53.25|53.25|062021|PARCELADO|D|C|E"_s);
        // Both instalments created their card bills: the invoices get no line.
        QCOMPARE(linhasFatura(), QString());
        QCOMPARE(saldos(), u"CARTAO 31|1000.00|01/01/2021;VISA EMPRESA|4900.00|03/05/2021"_s);

        escolher(t->CMBSEL, u"DESPESA"_s);
        escolher(t->CMBOPCAO, u"VISA EMPRESA"_s);
        escolher(t->CMBSELOPCAO, u"MANUTENÇÃO"_s);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->GRIDDADOS->textosLinha(1),
                 (QStringList{u"03/05/2021"_s, u"VISA D'ÁVILA"_s, u"-100,00"_s, QString(), QString(), QString(),
                              u"77"_s, u"1"_s, QString(), QString()}));
        // The paid bill has left the pending list.
        escolher(t->CMBSELOPCAO, u"PENDENCIAS"_s);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
    }

    // A bill deleted since the list was read, clicked after another: its payment
    // type and card are not the bill's clicked before.
    void duplicataSumidaDepoisDeOutra()
    {
        pendente(1, u"VISA EMPRESA"_s, u"PARCELADO"_s, u"100.00"_s);
        pendente(2, u"VISA EMPRESA"_s, u"A VISTA"_s, u"40.00"_s);
        auto t = pendencias(u"VISA EMPRESA"_s);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 2);
        const int primeira = t->GRIDDADOS->texto(1, 7) == u"1" ? 1 : 2;
        teste::clicarLinha(t->GRIDDADOS, primeira);
        QCOMPARE(t->LBLTIPOPAGTO->text(), u"PARCELADO"_s);
        QCOMPARE(t->LBLNRCARTAO->text(), u"VISA EMPRESA"_s);
        rodar(u"UPDATE FIN_DESPESA_DUPLICATA SET SIT_REG = 'X' WHERE NR_DUPLICATA = 2"_s);
        teste::clicarLinha(t->GRIDDADOS, 3 - primeira);
        QCOMPARE(t->LBLDUPLICATA->text(), u"2"_s);
        QCOMPARE(t->LBLTIPOPAGTO->text(), QString());
        QCOMPARE(t->LBLNRCARTAO->text(), QString());
    }

    // The instalment value of the payment tab: the total over the count, rounded to
    // the cent.
    void valorDaParcela_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("parcelas");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("100,00 em 3") << u"100.00"_s << u"3"_s << u"33,33"_s;
        QTest::newRow("100,00 em 6, para cima") << u"100.00"_s << u"6"_s << u"16,67"_s;
    }
    void valorDaParcela()
    {
        QFETCH(QString, valor);
        QFETCH(QString, parcelas);
        pendente(1, u"VISA EMPRESA"_s, u"PARCELADO"_s, valor);
        auto t = pendencias(u"VISA EMPRESA"_s);
        teste::clicarLinha(t->GRIDDADOS, 1);
        t->BTPAGAR->click();
        QCOMPARE(t->CMBJUROS->currentText(), u"SEM JUROS"_s);
        escolher(t->CMBPARCELA, parcelas);
        QTEST(t->LBLVLPARCELA->text(), "esperado");
    }

    // The instalment value shown follows the rate, fee and interest choice changed
    // after the count was chosen, as the instalments written read them.
    void parcelaSegueJuros()
    {
        pendente(1, u"VISA EMPRESA"_s, u"PARCELADO"_s, u"100.00"_s);
        auto t = pendencias(u"VISA EMPRESA"_s);
        teste::clicarLinha(t->GRIDDADOS, 1);
        t->BTPAGAR->click();
        escolher(t->CMBPARCELA, u"2"_s);
        QCOMPARE(t->LBLVLPARCELA->text(), u"50,00"_s);
        escolher(t->CMBJUROS, u"COM JUROS"_s);
        t->TXTTAXA->setText(u"1,5"_s);
        QCOMPARE(t->LBLVLPARCELA->text(), u"50,75"_s);
        t->TXTTAC->setText(u"5,00"_s);
        QCOMPARE(t->LBLVLPARCELA->text(), u"53,25"_s);
        // A rate that is no number leaves no value: the save refuses it.
        t->TXTTAXA->setText(u"abc"_s);
        QCOMPARE(t->LBLVLPARCELA->text(), QString());
        escolher(t->CMBPARCELA, u"3"_s);
        QCOMPARE(t->LBLVLPARCELA->text(), QString());
        t->TXTTAXA->setText(u"2"_s);
        QCOMPARE(t->LBLVLPARCELA->text(), u"35,67"_s);
        escolher(t->CMBJUROS, u"SEM JUROS"_s);
        QCOMPARE(t->LBLVLPARCELA->text(), u"33,33"_s);
        escolher(t->CMBJUROS, u"COM JUROS"_s);
        t->TXTTAXA->setText(u"3"_s);
        t->TXTTAC->setText(u"1,00"_s);
        QCOMPARE(t->LBLVLPARCELA->text(), u"34,67"_s);
        t->BTSALVAR->click();
        QVERIFY2(servicos().mensagens.vistas().empty(), qPrintable(servicos().mensagens.ultimoTexto()));
        QCOMPARE(duplicatasCartao(), u"VISA EMPRESA|2021-05-10|34.67|34.67|052021|PARCELADO|D|C|E;"
                                     "VISA EMPRESA|2021-06-10|34.67|34.67|062021|PARCELADO|D|C|E;"
                                     "VISA EMPRESA|2021-07-10|34.66|34.66|072021|PARCELADO|D|C|E"_s);
    }

    // A fee typed past the cent is a fee: rounded to the cent, in the instalment
    // shown and in the instalments written, not refused as no number.
    void tacComTresCasas()
    {
        pendente(1, u"VISA EMPRESA"_s, u"PARCELADO"_s, u"100.00"_s);
        auto t = pendencias(u"VISA EMPRESA"_s);
        teste::clicarLinha(t->GRIDDADOS, 1);
        t->BTPAGAR->click();
        escolher(t->CMBJUROS, u"COM JUROS"_s);
        t->TXTTAXA->setText(u"0"_s);
        t->TXTTAC->setText(u"1,015"_s);
        escolher(t->CMBPARCELA, u"2"_s);
        QCOMPARE(t->LBLVLPARCELA->text(), u"50,51"_s);
        t->BTSALVAR->click();
        QVERIFY2(servicos().mensagens.vistas().empty(), qPrintable(servicos().mensagens.ultimoTexto()));
        QCOMPARE(duplicatasCartao(), u"VISA EMPRESA|2021-05-10|50.51|50.51|052021|PARCELADO|D|C|E;"
                                     "VISA EMPRESA|2021-06-10|50.51|50.51|062021|PARCELADO|D|C|E"_s);
    }

    void pagarAVista()
    {
        pendente(1, u"VISA EMPRESA"_s, u"A VISTA"_s, u"100.00"_s);
        auto t = pendencias(u"VISA EMPRESA"_s);
        teste::clicarLinha(t->GRIDDADOS, 1);
        t->BTPAGAR->click();
        // A cash bill asks for no count, rate or fee.
        QVERIFY(!t->CMBPARCELA->isVisible());
        QVERIFY(!t->CMBJUROS->isVisible());
        // The interest frame still stands on the payment tab, disabled, its boxes at 0,00.
        QVERIFY(t->FRAJUROS->isVisible());
        QVERIFY(!t->FRAJUROS->isEnabled());
        QCOMPARE(t->TXTTAXA->text() + u'|' + t->TXTTAC->text(), u"0,00|0,00"_s);
        t->BTSALVAR->click();
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(duplicatasCartao(), u"VISA EMPRESA|2021-05-10|100.00|100.00|052021|A VISTA|D|C|E"_s);
        QCOMPARE(faturas(), u"VISA EMPRESA|052021|100.00|10/05/2021|<null>"_s);
    }

    // A bill whose year the year list does not offer: the list shows that year all
    // the same, and the month list its month.
    void anoForaDaLista()
    {
        pendente(1, u"VISA EMPRESA"_s, u"A VISTA"_s, u"100.00"_s, u"1999-03-15"_s);
        auto t = pendencias(u"VISA EMPRESA"_s);
        QVERIFY(!itens(t->CMBANO).contains(u"1999"_s));
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->CMBANO->currentText(), u"1999"_s);
        QCOMPARE(t->CMBMES->currentText(), u"MARÇO"_s);
    }

    // Checks at "Salvar": each refuses with its message and focus, and nothing is written.
    void consiste_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("parcelas");
        QTest::addColumn<QString>("taxa");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("foco");
        QTest::addColumn<QString>("tac");
        QTest::newRow("sem data") << u"__/__/____"_s << u"2"_s << u"1,5"_s
                                  << u"FAVOR INFORMAR A DATA DO PAGAMENTO DO C.CREDITO!"_s << u"MSKVENCIMENTO"_s
                                  << QString();
        QTest::newRow("sem parcelas") << u"10/05/2021"_s << QString() << u"1,5"_s
                                      << u"FAVOR INFORMAR A QUANTIDADE DE PARCELAS!"_s << u"CMBPARCELA"_s << QString();
        QTest::newRow("taxa que não é número") << u"10/05/2021"_s << u"2"_s << u"abc"_s
                                               << u"FAVOR INFORMAR A TAXA EM NÚMERO!"_s << u"TXTTAXA"_s << QString();
        // A negative rate or fee would charge the card less than the bill's value.
        QTest::newRow("taxa negativa") << u"10/05/2021"_s << u"2"_s << u"-50"_s
                                       << u"FAVOR INFORMAR A TAXA EM NÚMERO!"_s << u"TXTTAXA"_s << QString();
        QTest::newRow("tac negativa") << u"10/05/2021"_s << u"2"_s << u"1,5"_s
                                      << u"FAVOR INFORMAR A TAC EM NÚMERO!"_s << u"TXTTAC"_s << u"-5,00"_s;
    }
    void consiste()
    {
        QFETCH(QString, data);
        QFETCH(QString, parcelas);
        QFETCH(QString, taxa);
        QFETCH(QString, mensagem);
        QFETCH(QString, foco);
        QFETCH(QString, tac);
        pendente(1, u"VISA EMPRESA"_s, u"PARCELADO"_s, u"100.00"_s);
        auto t = pendencias(u"VISA EMPRESA"_s);
        teste::clicarLinha(t->GRIDDADOS, 1);
        t->BTPAGAR->click();
        escolher(t->CMBJUROS, u"COM JUROS"_s);
        t->TXTTAXA->setText(taxa);
        t->TXTTAC->setText(tac);
        if (!parcelas.isEmpty())
            escolher(t->CMBPARCELA, parcelas);
        t->MSKVENCIMENTO->setText(data);
        servicos().mensagens.limpar();
        t->BTSALVAR->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), mensagem);
        QCOMPARE(t->focusWidget() ? t->focusWidget()->objectName() : QString(), foco);
        QCOMPARE(t->LBLPROCESSO, u"PAGTO"_s);
        QCOMPARE(lista(u"SELECT COUNT(*) FROM FIN_CTACCREDITO"_s) + duplicatasCartao(), u"0"_s);
    }

    // A card whose administrator the administrators' registry does not hold: the
    // administrator's code keeps what it showed, and the payment's rows carry none.
    void administradoraSemCadastro()
    {
        const auto restaurar = qScopeGuard([] { carregarCartoes(); });
        rodar(u"INSERT INTO FIN_CAD_ADM (TIPO_CARTAO, CARTAO_CREDITO, NOME_ADMINISTRADORA, SIT_REG) VALUES "
              "('OUTRA ADM', 'PAGAR', 'ADM SEM CADASTRO', 'E');"
              "INSERT INTO FIN_CONTACARTAO (CODIGO_ADM, NOME_ADMINISTRADORA, CARTAO_CREDITO, CONTA_CORRENTE, "
              "NOME_TITULAR, DT_PAGAMENTO, SIT_REG) VALUES (3, 'ADM SEM CADASTRO', 'OUTRA ADM', '12345', 'ANA', 10, 'E')"_s);
        pendente(1, u"VISA EMPRESA"_s, u"A VISTA"_s, u"100.00"_s);
        pendente(2, u"OUTRA ADM"_s, u"A VISTA"_s, u"50.00"_s);
        auto t = pendencias(u"VISA EMPRESA"_s);
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->LBLCODAD->text(), u"77"_s);
        escolher(t->CMBOPCAO, u"OUTRA ADM"_s);
        escolher(t->CMBSELOPCAO, u"PENDENCIAS"_s);
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->LBLDUPLICATA->text(), u"2"_s);
        QCOMPARE(t->LBLAD->text(), u"ADM SEM CADASTRO"_s);
        QCOMPARE(t->LBLCODAD->text(), u"77"_s);
        t->BTPAGAR->click();
        t->BTSALVAR->click();
        QVERIFY2(servicos().mensagens.vistas().empty(), qPrintable(servicos().mensagens.ultimoTexto()));
        QCOMPARE(lista(u"SELECT RAZAO_SOCIAL, CRS FROM FIN_CTACCREDITO"_s), u"ADM SEM CADASTRO|<null>"_s);
        QCOMPARE(lista(u"SELECT d.CRS, e.CRS FROM FIN_DESPESA_DUPLICATA d JOIN FIN_DESPESA e ON e.NR_DESPESA = "
                       "d.NR_DESPESA WHERE d.SIT_DUPLI = 'C'"_s),
                 u"<null>|<null>"_s);
    }

    // An administrator deleted from its registry and registered again under the same
    // name: the payment is written under the live code, not the older deleted one.
    void administradoraExcluidaERecadastrada()
    {
        const auto restaurar = qScopeGuard([] { carregarCartoes(); });
        rodar(u"INSERT INTO ADMINISTRADORA (CODIGO_ADM, NOME_ADMINISTRADORA, SIT_REG) VALUES (5, 'VISA D''ÁVILA', 'X')"_s);
        pendente(1, u"VISA EMPRESA"_s, u"A VISTA"_s, u"100.00"_s);
        auto t = pendencias(u"VISA EMPRESA"_s);
        teste::clicarLinha(t->GRIDDADOS, 1);
        QCOMPARE(t->LBLCODAD->text(), u"77"_s);
        t->BTPAGAR->click();
        t->BTSALVAR->click();
        QCOMPARE(t->LBLPROCESSO, u"INICIAR"_s);
        QCOMPARE(lista(u"SELECT CRS, vSAQUE FROM FIN_CTACCREDITO"_s), u"77|100.00"_s);
        QCOMPARE(lista(u"SELECT d.CRS, e.CRS, d.vDUPLICATA FROM FIN_DESPESA_DUPLICATA d JOIN FIN_DESPESA e "
                       "ON e.NR_DESPESA = d.NR_DESPESA WHERE d.SIT_DUPLI = 'C'"_s),
                 u"77|77|100.00"_s);
    }

    // A failure inside a writer of the save reaches the error registry under that
    // writer's tag and name, and the program ends.
    void falhaRegistradaNoEscritor()
    {
        pendente(1, u"VISA EMPRESA"_s, u"A VISTA"_s, u"100.00"_s);
        auto t = pendencias(u"VISA EMPRESA"_s);
        teste::clicarLinha(t->GRIDDADOS, 1);
        t->BTPAGAR->click();
        const QString banco = teste::BancoTeste::atual().nomeBanco(u"arventis"_s);
        teste::BancoTeste::atual().admin().executar(u"CREATE TRIGGER %1.tst_falha_despesa BEFORE INSERT ON "
                                                    "%1.FIN_DESPESA FOR EACH ROW SIGNAL SQLSTATE '45000' "
                                                    "SET MESSAGE_TEXT = 'falha de teste'"_s.arg(banco));
        teste::limparRegistroErros();
        servicos().encerramento.limpar();
        t->BTSALVAR->click();
        teste::BancoTeste::atual().admin().executar(u"DROP TRIGGER %1.tst_falha_despesa"_s.arg(banco));
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), u"F-0513-00029"_s);
        QCOMPARE(r.primeira().texto(u"ERRO"), u"GRAVAR_DESPESA"_s);
        QCOMPARE(lista(u"SELECT COUNT(*) FROM FIN_CTACCREDITO"_s) + duplicatasCartao(), u"0"_s);
        servicos().encerramento.limpar();
    }

    // The card's read refused at the row click: the click's own tag and name.
    void falhaAoEscolherDuplicata()
    {
        pendente(1, u"VISA EMPRESA"_s, u"A VISTA"_s, u"100.00"_s);
        auto t = pendencias(u"VISA EMPRESA"_s);
        teste::limparRegistroErros();
        servicos().encerramento.limpar();
        auto &banco = teste::BancoTeste::atual();
        banco.executarScript(u"arventis"_s, u"RENAME TABLE FIN_CONTACARTAO TO tst_fora_contacartao"_s);
        teste::clicarLinha(t->GRIDDADOS, 1);
        banco.executarScript(u"arventis"_s, u"RENAME TABLE tst_fora_contacartao TO FIN_CONTACARTAO"_s);
        QVERIFY(servicos().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE(r.primeira().texto(u"COD_ERRO"), u"F-0513-00024"_s);
        QCOMPARE(r.primeira().texto(u"ERRO"), u"GRIDDADOS_Click"_s);
        servicos().encerramento.limpar();
    }

    // A card without a payment day is refused at "PAGAR".
    void cartaoSemDia()
    {
        pendente(1, u"SEM DIA"_s, u"A VISTA"_s, u"100.00"_s);
        auto t = pendencias(u"SEM DIA"_s);
        teste::clicarLinha(t->GRIDDADOS, 1);
        t->BTPAGAR->click();
        QCOMPARE(servicos().mensagens.ultimoTexto(), u" ERRO AO PROCESSAR CARTAO CREDITO"_s);
        QCOMPARE(t->LBLPROCESSO, u"PAGAR"_s);
    }

    // The bill paid or deleted meanwhile by another workstation, on its own connection:
    // the save is refused and told, and nothing is written.
    void pagaPorOutraEstacao_data()
    {
        QTest::addColumn<QString>("mudanca");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("depois");
        QTest::newRow("paga") << u"SIT_TITULO = 'F'"_s << u" ERRO AO PROCESSAR CARTAO CREDITO"_s << u"F|E|<null>"_s;
        QTest::newRow("excluída") << u"SIT_REG = 'X'"_s
                                  << u"ESTE REGISTRO FOI EXCLUIDO POR OUTRO USUARIO ,NADA FOI GRAVADO ,POR FAVOR "
                                     "CONSULTE NOVAMENTE"_s
                                  << u"C|X|<null>"_s;
    }
    void pagaPorOutraEstacao()
    {
        QFETCH(QString, mudanca);
        pendente(1, u"VISA EMPRESA"_s, u"A VISTA"_s, u"100.00"_s);
        auto t = pendencias(u"VISA EMPRESA"_s);
        teste::clicarLinha(t->GRIDDADOS, 1);
        t->BTPAGAR->click();
        rodar(u"UPDATE FIN_DESPESA_DUPLICATA SET "_s + mudanca + u" WHERE NR_DUPLICATA = 1"_s);
        t->BTSALVAR->click();
        QTEST(servicos().mensagens.ultimoTexto(), "mensagem");
        QCOMPARE(lista(u"SELECT COUNT(*) FROM FIN_CTACCREDITO"_s) + duplicatasCartao(), u"0"_s);
        QTEST(lista(u"SELECT SIT_TITULO, SIT_REG, vPAGO FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA = 1"_s), "depois");
        QCOMPARE(saldos(), u"CARTAO 31|1000.00|01/01/2021;VISA EMPRESA|5000.00|01/01/2021"_s);
    }

    // A deleted bill is not listed: only the live one can be clicked and paid.
    void excluidaNaoListada()
    {
        pendente(1, u"VISA EMPRESA"_s, u"A VISTA"_s, u"100.00"_s);
        pendente(2, u"VISA EMPRESA"_s, u"A VISTA"_s, u"70.00"_s);
        rodar(u"UPDATE FIN_DESPESA_DUPLICATA SET SIT_REG = 'X' WHERE NR_DUPLICATA = 1"_s);
        auto t = pendencias(u"VISA EMPRESA"_s);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        QCOMPARE(t->GRIDDADOS->texto(1, 7), u"2"_s);
        QCOMPARE(t->GRIDDADOS->texto(1, 2), u"70,00"_s);
    }

    // Another card picked after a list was loaded and a bill clicked: the list was the
    // earlier card's, and a click on it would show the new card's administrator and
    // holder beside the earlier card's bill. The list goes, and with it the bill.
    void outroCartaoTiraALista()
    {
        pendente(1, u"VISA EMPRESA"_s, u"A VISTA"_s, u"100.00"_s);
        auto t = pendencias(u"VISA EMPRESA"_s);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 1);
        teste::clicarLinha(t->GRIDDADOS, 1);
        QVERIFY(t->BTPAGAR->isVisible());
        QVERIFY(t->TABGERAL->isVisible());
        escolher(t->CMBOPCAO, u"CARTAO 31"_s);
        QCOMPARE(t->GRIDDADOS->linhasDados(), 0);
        QCOMPARE(t->GRIDDADOS->texto(0, 0), u"DATA COMPRA"_s);
        QVERIFY(!t->BTPAGAR->isVisible());
        QVERIFY(!t->TABGERAL->isVisible());
        QVERIFY(!t->findChild<QPushButton *>(u"BtImp"_s)->isVisible());
        QVERIFY(servicos().mensagens.vistas().empty());
        // The new card's own list comes by its task, as before.
        escolher(t->CMBSELOPCAO, u"PENDENCIAS"_s);
        QCOMPARE(t->GRIDDADOS->texto(0, 0), u"VENCIMENTO"_s);
    }

    void cabeNaTela_data()
    {
        QTest::addColumn<QSize>("monitor");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1280x1024") << QSize(1280, 1024);
    }
    void cabeNaTela()
    {
        QFETCH(QSize, monitor);
        pendente(1, u"VISA EMPRESA"_s, u"PARCELADO"_s, u"100.00"_s);
        const QRect area(QPoint(0, 0), monitor);
        ui::fixarAreaDisponivel(area);
        const teste::MolduraDeDesktop desktop;
        abrirFinanceiroFrmContaCartao(sessao(), u"REAL"_s, nullptr);
        auto *t = qobject_cast<FINANCEIRO_FRMCONTA_CARTAO *>(servicos().navegador.ultima());
        QVERIFY(t);
        const QString tamanho = QStringLiteral("_%1x%2").arg(monitor.width()).arg(monitor.height());
        const auto confere = [&](const QString &vista) {
            for (int i = 0; i < 10; ++i)
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QVERIFY2(area.contains(teste::naTela(t)), qPrintable(vista));
            const QString fora = teste::botaoForaDeVista(t);
            QVERIFY2(fora.isEmpty(), qPrintable(vista + u": "_s + fora));
            teste::retratar(*t, u"financeiro_frmconta_cartao_"_s + vista + tamanho);
        };
        confere(u"inicio"_s);
        escolher(t->CMBSEL, u"DESPESA"_s);
        escolher(t->CMBOPCAO, u"VISA EMPRESA"_s);
        escolher(t->CMBSELOPCAO, u"PENDENCIAS"_s);
        confere(u"pendencias"_s);
        teste::clicarLinha(t->GRIDDADOS, 1);
        confere(u"duplicata"_s);
        t->BTPAGAR->click();
        escolher(t->CMBJUROS, u"COM JUROS"_s);
        confere(u"pagamento"_s);
        t->close();
    }
};

ARV_TEST_MAIN(tst_FinanceiroFrmContaCartao)
#include "tst_financeiro_frmconta_cartao.moc"
