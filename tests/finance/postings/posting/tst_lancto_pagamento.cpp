// The posting screen's payment page: the currency and value, the amount judged
// when its box is left, the payment types and their due dates, the current-account
// expense with its account, the TED fee panel, courtesy and the composite payment,
// and the controls' hints.
#include "core/ui/caixa_mascara.h"
#include "lancto_fixture.h"
#include "registro_teste.h"

#include <QScopeGuard>
#include <QTabWidget>

using namespace lancto_teste;
using teste::Servicos;

class tst_LanctoPagamento : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { carregarFixture(); }
    void init() { Servicos::atual().limpar(); }

    // A currency picked here is booked at its quotation; the default one at 1.
    void moedaEstrangeiraTomaCotacao()
    {
        auto t = abrir(Modo::RhDespesa);
        acao(*t, QStringLiteral("DESPESA FUNCIONARIO"));
        escolherRazao(*t, QStringLiteral("MARIA"), QStringLiteral("MARIA APARECIDA SOUZA"));
        t->BTCARREGARRAZAO->click();
        QCOMPARE(t->LBLCFMO->text(), QStringLiteral("1,00"));
        QCOMPARE(t->LBLcMO, QStringLiteral("1"));
        QCOMPARE(t->CMBMOEDA_ORIGINAL->currentText(), QStringLiteral("REAL"));
        escolher(t->CMBMOEDA_ORIGINAL, QStringLiteral("DOLAR AMERICANO"));
        QCOMPARE(t->LBLcMO, QStringLiteral("2"));
        QCOMPARE(t->LBLCFMO->text(), QStringLiteral("5,4312"));
        QCOMPARE(t->montarLancamento().CFMO, texto::Taxa::deDezMilesimos(54312));
        escolher(t->CMBMOEDA_ORIGINAL, QStringLiteral("REAL"));
        QCOMPARE(t->LBLCFMO->text(), QStringLiteral("1,0000"));
    }

    // A currency deleted since the list was filled brings no quotation: the posting
    // is refused for want of its rate, never booked at the one shown before.
    void moedaApagadaDesdeALista()
    {
        auto t = despesaPronta();
        t->LBLPROCESSO = QStringLiteral("CONCLUIR");
        QVERIFY(t->consistir());
        executar(QStringLiteral("UPDATE fin_moeda SET SIT_REG = 'X' WHERE cMO = 2"));
        const auto repor = qScopeGuard([] { executar(QStringLiteral("UPDATE fin_moeda SET SIT_REG = 'E' WHERE cMO = 2")); });
        escolher(t->CMBMOEDA_ORIGINAL, QStringLiteral("DOLAR AMERICANO"));
        QCOMPARE(t->LBLCFMO->text(), QString());
        Servicos::atual().mensagens.limpar();
        QVERIFY(!t->consistir());
        QVERIFY2(Servicos::atual().mensagens.ultimoTexto().contains(QStringLiteral("Cotação da Moeda Original")),
                 qPrintable(Servicos::atual().mensagens.ultimoTexto()));
    }

    // Fifty cents is a value: the posting light turns green and the payment opens.
    void cinquentaCentavosAbrePagamento()
    {
        auto t = abrir(Modo::RhDespesa);
        acao(*t, QStringLiteral("DESPESA FUNCIONARIO"));
        escolherRazao(*t, QStringLiteral("MARIA"), QStringLiteral("MARIA APARECIDA SOUZA"));
        t->BTCARREGARRAZAO->click();
        QCOMPARE(Tela::corStatus(t->LBLSTATUS_RAZAO), 65280);
        QCOMPARE(Tela::corStatus(t->LBLSTATUS_LANCAMENTO), 255);
        QVERIFY(!t->TABGERAL->isTabVisible(5));
        t->TXTvValor->setText(QStringLiteral("0,50"));
        sair(t->TXTvValor);
        QCOMPARE(t->TXTvValor->text(), QStringLiteral("0,50"));
        QCOMPARE(Tela::corStatus(t->LBLSTATUS_LANCAMENTO), 65280);
        QVERIFY(t->TABGERAL->isTabVisible(5));
        // Money shows with its two decimals.
        QCOMPARE(t->LBLvTOTAL->text(), QStringLiteral("0,50"));
        QCOMPARE(t->LBLvLANCADO->text(), QStringLiteral("0,00"));
        QCOMPARE(t->LBLvAberto->text(), QStringLiteral("0,50"));
        QCOMPARE(t->TXTVALOR->text(), QStringLiteral("0,50"));
        sair(t->TXTVALOR);
        QCOMPARE(t->LBLvLANCADO->text(), QStringLiteral("0,5000"));
        QCOMPARE(t->LBLvAberto->text(), QStringLiteral("0,00"));
    }

    // A key in the value box before a currency asks for the currency; a second comma,
    // a point and letters never reach the box.
    void teclasDoValor()
    {
        auto t = abrir(Modo::RhDespesa);
        acao(*t, QStringLiteral("DESPESA FUNCIONARIO"));
        escolherRazao(*t, QStringLiteral("MARIA"), QStringLiteral("MARIA APARECIDA SOUZA"));
        t->BTCARREGARRAZAO->click();
        digitar(t->TXTvValor, QStringLiteral("12,3,4.5A"));
        QCOMPARE(t->TXTvValor->text(), QStringLiteral("12,345"));
        t->TXTvValor->clear();
        t->CMBMOEDA_ORIGINAL->setCurrentIndex(-1);
        Servicos::atual().mensagens.limpar();
        digitar(t->TXTvValor, QStringLiteral("1"));
        QCOMPARE(t->TXTvValor->text(), QString());
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), QStringLiteral("FAVOR INFORMAR A MOEDA ORIGINAL"));
    }

    // Step 4220 takes a current account as the party; its bank is the posting's party.
    void despesaDeContaCorrente()
    {
        auto t = abrir(Modo::Despesa);
        acao(*t, QStringLiteral("DESPESA CONTA CORRENTE"));
        QCOMPARE(t->LBLAJUDA->text(), ajuda::H4);
        QCOMPARE(t->CMBTIPO_RS->currentText(), QStringLiteral("CONTA"));
        QVERIFY(!t->CMBTIPO_RS->isEnabled());
        QCOMPARE(t->TABGERAL->tabText(0), QStringLiteral("C.Corrente"));
        QVERIFY(t->FRACC->isVisible() && t->GRIDCONTA->isVisible() && !t->GRIDRAZAO->isVisible());
        // The account search stands where the party search stood, under the same caption.
        QCOMPARE(t->FRAGRID_CONTA->LBLMNOME->text(), QStringLiteral("RAZÃO SOCIAL"));
        QCOMPARE(t->FRAGRID_CONTA->title(), QStringLiteral("GRID DIRETO -DIGITE  DADOS -TECLE ENTER"));
        QTest::mouseClick(t->FRAGRID_CONTA->LBLMNOME, Qt::LeftButton);
        QCOMPARE(t->FRAGRID_CONTA->title(), QStringLiteral("GRID DIRETO - DIGITE -BUSCA DETALHADA"));
        QTest::mouseClick(t->FRAGRID_CONTA->LBLMNOME, Qt::LeftButton);
        QStringList contas;
        for (int r = 1; r < t->GRIDCONTA->linhas(); ++r)
            contas << t->GRIDCONTA->texto(r, 1) + u'|' + t->GRIDCONTA->texto(r, 2);
        QVERIFY(contas.contains(QStringLiteral("BANCO 1601|ARVENTIS TESTE LTDA")));
        QVERIFY(contas.contains(QStringLiteral("ENCERRADA 1603|ARVENTIS TESTE LTDA")));
        QVERIFY(contas.contains(QStringLiteral("CAIXA 1604|ARVENTIS TESTE LTDA")));
        retratar(*t, QStringLiteral("09_conta_corrente"));
        t->OPTFISICA->click();
        QCOMPARE(t->GRIDCONTA->texto(1, 2), QStringLiteral("CARLOS SOCIO"));
        // Selecting asks for the account, not for a party.
        QVERIFY(!t->consistir());
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), QStringLiteral("FAVOR INFORMAR A CONTA CORRENTE !"));
        int linha = 0;
        for (int r = 1; r < t->GRIDCONTA->linhas(); ++r)
            if (t->GRIDCONTA->texto(r, 1) == u"BANCO 1601")
                linha = r;
        t->GRIDCONTA->definirLinhaAtual(linha);
        Q_EMIT t->GRIDCONTA->cellClicked(linha - 1, 0);
        QCOMPARE(t->LBLcCTA, QStringLiteral("1601"));
        QCOMPARE(t->LBLIDtRS, QStringLiteral("8"));
        QCOMPARE(t->LBLCRS, QStringLiteral("1601"));
        QCOMPARE(t->LBLRAZAO_SOCIAL->text(),
                 QStringLiteral("BANCO .:BANCO DO BRASIL - Agencia .:1234-5 Conta .: BANCO 1601-7"));
        t->BTCARREGARRAZAO->click();
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INCLUIR"));
        QCOMPARE(t->LBLIDtRECDESP, QStringLiteral("3"));
        QCOMPARE(t->CMBTIPO_RECDESP->currentText(), QStringLiteral("DESPESA CONTA CORRENTE"));
        t->TXTDOCUMENTO->setText(QStringLiteral("TARIFA MARCO"));
        t->TXTvValor->setText(QStringLiteral("45,90"));
        sair(t->TXTvValor);
        // The payment is preset: cash, current-account debit, the account of the party.
        QCOMPARE(t->CMBTIPO_OPFI->currentText(), QStringLiteral("A VISTA"));
        QVERIFY(!t->CMBTIPO_OPFI->isEnabled());
        QCOMPARE(t->CMBOPERACAO_FINANCEIRA->currentText(), QStringLiteral("DEBITO C.CORRENTE"));
        QVERIFY(!t->CMBOPERACAO_FINANCEIRA->isEnabled());
        QCOMPARE(t->LBLOPFI, QStringLiteral("12"));
        QCOMPARE(t->LBLfOpfi, QStringLiteral("1"));
        QCOMPARE(t->LBLNOMECTA_CORRENTE->text(), QStringLiteral("BANCO 1601-7"));
        QCOMPARE(t->TXTNRDOCBANCARIO->text(), QStringLiteral("TARIFA MARCO"));
        QVERIFY(t->OPTPAGARAGORA->isChecked());
        escolher(t->CMBCCSP, QStringLiteral("TARIFAS BANCARIAS"));
        t->TABGERAL->setCurrentIndex(5);
        retratar(*t, QStringLiteral("10_conta_corrente_pagamento"));
        QVERIFY(t->BtConcluir->isVisible());
        t->BtConcluir->click();
        QVERIFY2(Servicos::atual().mensagens.vistas().size() == 1, qPrintable(Servicos::atual().mensagens.ultimoTexto()));
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', IDtRS, CRS, vDESPESA, SPS) FROM fin_despesa "
                                      "ORDER BY NR_DESPESA DESC LIMIT 1")),
                 QStringLiteral("8|1601|45.90|943"));
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', cCTA, vSAQUE) FROM FIN_CONTA_MOVE ORDER BY 1 DESC LIMIT 1")),
                 QStringLiteral("1601|45.90"));
    }

    // At step 4220 an account deleted since the list was read, picked after another,
    // chooses none: the bank of the account chosen before is not left as the
    // posting's party beside the new key.
    void contaCorrenteSumidaDepoisDeOutra()
    {
        auto t = abrir(Modo::Despesa);
        acao(*t, QStringLiteral("DESPESA CONTA CORRENTE"));
        const auto linhaDa = [&t](const QString &nome) {
            for (int r = 1; r < t->GRIDCONTA->linhas(); ++r)
                if (t->GRIDCONTA->texto(r, 1) == nome)
                    return r;
            return 0;
        };
        int linha = linhaDa(QStringLiteral("BANCO 1601"));
        QVERIFY(linha > 0);
        t->GRIDCONTA->definirLinhaAtual(linha);
        Q_EMIT t->GRIDCONTA->cellClicked(linha - 1, 0);
        QCOMPARE(t->LBLCRS, QStringLiteral("1601"));
        Q_EMIT t->LBLRAZAO_SOCIAL->linkActivated(QString());
        t->FRAGRID_CONTA->TXTPESQUISA->setText(QStringLiteral("1604"));
        QTest::keyClick(t->FRAGRID_CONTA->TXTPESQUISA, Qt::Key_Return);
        linha = linhaDa(QStringLiteral("CAIXA 1604"));
        QVERIFY(linha > 0);
        executar(QStringLiteral("UPDATE FIN_CONTA SET SIT_REG = 'X' WHERE cCTA = 1604"));
        const auto repor = qScopeGuard([] { executar(QStringLiteral("UPDATE FIN_CONTA SET SIT_REG = 'E' WHERE cCTA = 1604")); });
        t->GRIDCONTA->definirLinhaAtual(linha);
        Q_EMIT t->GRIDCONTA->cellClicked(linha - 1, 0);
        QCOMPARE(t->LBLcCTA, QString());
        QCOMPARE(t->LBLCRS, QString());
        QCOMPARE(t->LBLRAZAO_SOCIAL->text(), QString());
        Servicos::atual().mensagens.limpar();
        t->BTCARREGARRAZAO->click();
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(), QStringLiteral("FAVOR INFORMAR A CONTA CORRENTE !"));
        QVERIFY(t->LBLPROCESSO != QStringLiteral("INCLUIR"));
    }

    // Searching again at step 4220 (a click on the chosen account's label) empties the
    // account list and its box and reads nothing; the next search fills the list.
    void contaCorrenteProcuradaDeNovo()
    {
        auto t = abrir(Modo::Despesa);
        acao(*t, QStringLiteral("DESPESA CONTA CORRENTE"));
        QVERIFY(t->GRIDCONTA->linhasDados() > 1);
        t->GRIDCONTA->definirLinhaAtual(1);
        Q_EMIT t->GRIDCONTA->cellClicked(0, 0);
        QVERIFY(t->BTCARREGARRAZAO->isVisible() && !t->GRIDCONTA->isVisible());
        Q_EMIT t->LBLRAZAO_SOCIAL->linkActivated(QString());
        QVERIFY(t->GRIDCONTA->isVisible());
        QCOMPARE(t->GRIDCONTA->linhasDados(), 0);
        QCOMPARE(t->GRIDCONTA->texto(0, 0), QStringLiteral("cCTA"));
        QCOMPARE(t->FRAGRID_CONTA->texto(), QString());
        QVERIFY(!t->BTCARREGARRAZAO->isVisible() && !t->BTSACADO->isVisible());
        retratar(*t, QStringLiteral("09b_conta_corrente_de_novo"));
        t->FRAGRID_CONTA->TXTPESQUISA->setText(QStringLiteral("1601"));
        QTest::keyClick(t->FRAGRID_CONTA->TXTPESQUISA, Qt::Key_Return);
        QVERIFY(t->GRIDCONTA->linhasDados() > 0);
        for (int r = 1; r < t->GRIDCONTA->linhas(); ++r)
            QVERIFY(t->GRIDCONTA->texto(r, 1).contains(u"1601"));
    }

    // Payment by bank transfer is in every installation's catalogue as operation 37, so a
    // payable can carry it (and its bank slip book the TED fee).
    void transferenciaNoCatalogo()
    {
        auto t = despesaPronta(QStringLiteral("TRANSFERENCIA TED"));
        QCOMPARE(t->CMBOPERACAO_FINANCEIRA->currentText(), QStringLiteral("TRANSFERENCIA TED"));
        QCOMPARE(t->LBLOPFI, QStringLiteral("37"));
    }

    // Money that leaves by transfer shows the account's TED fee on the account panel;
    // another operation shows the panel without it.
    void tarifaTedNoPainelDaConta()
    {
        executar(QStringLiteral(
            "INSERT INTO FINZTR_OPFI (OPFI, OPERACAO_FINANCEIRA, SELR, SELD, P_AV, SPS, SIT_REG) VALUES "
            "(37, 'TRANSFERENCIA TED', 'N', 'S', 'S', 760, 'E') ON DUPLICATE KEY UPDATE SPS = 760;"
            "INSERT INTO fin_conta_ctacc_bancaria_tarifa (cCTA, vTED, SIT_REG) VALUES (1601, 12.30, 'E') "
            "ON DUPLICATE KEY UPDATE vTED = 12.30;"));
        auto t = despesaPronta(QStringLiteral("TRANSFERENCIA TED"));
        t->TABGERAL->setCurrentIndex(5);
        QVERIFY(t->FRAOPFI_CtaCC->isVisible());
        escolher(t->CMBNOME_CONTA, QStringLiteral("BANCO 1601"));
        QCOMPARE(t->LBLNOMECTA_CORRENTE->text(), QStringLiteral("BANCO 1601-7"));
        QCOMPARE(t->LBLAGENCIA->text(), QStringLiteral("1234-5"));
        QVERIFY(t->LBLTARIFA_TED->isVisible());
        QCOMPARE(t->LBLTARIFA_TED->text(), QStringLiteral("12,3"));
        retratar(*t, QStringLiteral("15_tarifa_ted"));

        escolher(t->CMBOPERACAO_FINANCEIRA, QStringLiteral("DEBITO C.CORRENTE"));
        escolher(t->CMBNOME_CONTA, QStringLiteral("BANCO 1602"));
        QCOMPARE(t->LBLNOMECTA_CORRENTE->text(), QStringLiteral("BANCO 1602-8"));
        QVERIFY(!t->LBLTARIFA_TED->isVisible());
        executar(QStringLiteral("DELETE FROM FINZTR_OPFI WHERE OPFI = 37;"
                                "DELETE FROM fin_conta_ctacc_bancaria_tarifa WHERE cCTA = 1601;"));
    }

    // An account deleted since the name list was filled, chosen after another,
    // chooses none: the name, agency, bank and TED fee of the account shown before
    // do not stand beside its key, and the save asks for the account.
    void contaSumidaDepoisDeOutra_data()
    {
        QTest::addColumn<QString>("operacao");
        QTest::newRow("debito") << QStringLiteral("DEBITO C.CORRENTE");
        QTest::newRow("ted") << QStringLiteral("TRANSFERENCIA TED");
    }
    void contaSumidaDepoisDeOutra()
    {
        QFETCH(QString, operacao);
        executar(QStringLiteral(
            "INSERT INTO FINZTR_OPFI (OPFI, OPERACAO_FINANCEIRA, SELR, SELD, P_AV, SPS, SIT_REG) VALUES "
            "(37, 'TRANSFERENCIA TED', 'N', 'S', 'S', 760, 'E') ON DUPLICATE KEY UPDATE SPS = 760;"
            "INSERT INTO fin_conta_ctacc_bancaria_tarifa (cCTA, vTED, SIT_REG) VALUES (1601, 12.30, 'E') "
            "ON DUPLICATE KEY UPDATE vTED = 12.30;"));
        const auto repor = qScopeGuard([] {
            executar(QStringLiteral("UPDATE FIN_CONTA SET SIT_REG = 'E' WHERE cCTA = 1602;"
                                    "DELETE FROM FINZTR_OPFI WHERE OPFI = 37;"
                                    "DELETE FROM fin_conta_ctacc_bancaria_tarifa WHERE cCTA = 1601;"));
        });
        auto t = despesaPronta(operacao);
        t->TABGERAL->setCurrentIndex(5);
        escolher(t->CMBNOME_CONTA, QStringLiteral("BANCO 1601"));
        QCOMPARE(t->LBLNOMECTA_CORRENTE->text(), QStringLiteral("BANCO 1601-7"));
        QTest::mouseClick(t->LBLNOMECTA_CORRENTE, Qt::LeftButton);
        QVERIFY(t->LBLcCTA.isEmpty());
        executar(QStringLiteral("UPDATE FIN_CONTA SET SIT_REG = 'X' WHERE cCTA = 1602"));
        escolher(t->CMBNOME_CONTA, QStringLiteral("BANCO 1602"));
        QCOMPARE(t->LBLcCTA, QString());
        for (QLabel *l : {t->LBLNOMECTA_CORRENTE, t->LBLAGENCIA, t->LBLFANTASIABCO, t->LBLTARIFA_TED})
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName() + QStringLiteral(": ") + l->text()));
        QVERIFY(t->LBLVALOR.isEmpty());
        t->LBLPROCESSO = QStringLiteral("CONCLUIR");
        QVERIFY(!t->consistir());
        QVERIFY2(Servicos::atual().mensagens.ultimoTexto().contains(QStringLiteral("Conta Corrente")),
                 qPrintable(Servicos::atual().mensagens.ultimoTexto()));
    }

    // A courtesy is booked at no value.
    void cortesiaSemValor()
    {
        auto t = despesaPronta(QStringLiteral("CORTESIA"));
        t->TXTvValor->setText(QStringLiteral("0,00"));
        t->LBLPROCESSO = QStringLiteral("CONCLUIR");
        QVERIFY(t->consistir());
    }

    // A failing writer of "Pagar" is recorded under the writers' tag and the name
    // of the one that failed: the header's on a first line, the line's after it.
    void falhaDosGravadoresDoComposto_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("nome");
        QTest::newRow("cabecalho") << QStringLiteral("fin_pagamento_composto") << QStringLiteral("GRAVAR_FIN_PAGAMENTO_COMPOSTO ");
        QTest::newRow("linha") << QStringLiteral("fin_pagamento_composto_arqreldados")
                               << QStringLiteral("GRAVAR_FIN_PAGAMENTO_COMPOSTO_ARQDADOS ");
    }
    void falhaDosGravadoresDoComposto()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, nome);
        auto t = despesaPronta(QStringLiteral("BOLETO BANCARIO"));
        t->TXTVALOR->setText(QStringLiteral("100,00"));
        sair(t->TXTVALOR);
        teste::limparRegistroErros();
        executar(QStringLiteral("RENAME TABLE %1 TO tst_composto_fora").arg(tabela));
        t->BtConfirmar->click();
        executar(QStringLiteral("RENAME TABLE tst_composto_fora TO %1").arg(tabela));
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}),
                 (QStringList{QStringLiteral("F-0050-00030"), nome}));
        Servicos::atual().limpar();
    }

    // A failing read of the composite payment's lines is recorded under the grid
    // load's own tag, not under "Pagar"'s.
    void falhaDaGradeDoComposto()
    {
        auto t = despesaPronta(QStringLiteral("BOLETO BANCARIO"));
        t->TXTVALOR->setText(QStringLiteral("100,00"));
        sair(t->TXTVALOR);
        teste::limparRegistroErros();
        executar(QStringLiteral("RENAME TABLE finztr_opfi_PRAZO_FATURA TO tst_prazo_fora"));
        t->BtConfirmar->click();
        executar(QStringLiteral("RENAME TABLE tst_prazo_fora TO finztr_opfi_PRAZO_FATURA"));
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}),
                 (QStringList{QStringLiteral("X-0706-00041"), QStringLiteral("CARREGAR_GRIDOPERACAO")}));
        Servicos::atual().limpar();
    }

    // The account list fails under its loader's own tag, whichever choice asked for it.
    void listaDeContasFalhaComSuaEtiqueta_data()
    {
        using Passo = std::function<void(Tela &)>;
        QTest::addColumn<Passo>("gatilho");
        QTest::newRow("ativas") << Passo([](Tela &t) { t.OPTCCATIVA->click(); });
        QTest::newRow("encerradas") << Passo([](Tela &t) { t.OPTCCENCERRADA->click(); });
        QTest::newRow("todas") << Passo([](Tela &t) { t.OPTCCTODAS->click(); });
        QTest::newRow("tipo") << Passo([](Tela &t) {
            t.CMBTIPO_CONTA->setEnabled(true);
            escolher(t.CMBTIPO_CONTA, QStringLiteral("CONTA CORRENTE"));
        });
    }
    void listaDeContasFalhaComSuaEtiqueta()
    {
        using Passo = std::function<void(Tela &)>;
        QFETCH(Passo, gatilho);
        auto t = despesaPronta(QStringLiteral("DEBITO C.CORRENTE"));
        teste::limparRegistroErros();
        executar(QStringLiteral("RENAME TABLE FIN_CONTA TO tst_conta_fora"));
        const auto volta = qScopeGuard([] {
            executar(QStringLiteral("RENAME TABLE tst_conta_fora TO FIN_CONTA"));
            Servicos::atual().limpar();
        });
        gatilho(*t);
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}),
                 (QStringList{QStringLiteral("F-0052-05093"), QStringLiteral("CARREGAR_CONTACORRENTE")}));
    }

    // One expense paid by two operations: "Pagar" records each part; once nothing
    // is open "Encerrar" writes the expense with the bills of both parts.
    void pagamentoComposto()
    {
        auto t = despesaPronta(QStringLiteral("BOLETO BANCARIO"));
        t->TXTVALOR->setText(QStringLiteral("100,00"));
        sair(t->TXTVALOR);
        QCOMPARE(t->CMBMODELO_PAGTO->currentText(), QStringLiteral("PAGAMENTO COMPOSTO"));
        QVERIFY(!t->CMBMODELO_PAGTO->isEnabled());
        QCOMPARE(t->LBLvAberto->text(), QStringLiteral("200,00"));
        QCOMPARE(t->LBLvTOTAL->text(), QStringLiteral("300,0000"));
        QCOMPARE(t->LBLvLANCADO->text(), QStringLiteral("100,0000"));
        QVERIFY(t->BtConfirmar->isVisible() && !t->BtConcluir->isVisible());
        t->BtConfirmar->click();
        QCOMPARE(t->LBLvLANCADO->text(), QStringLiteral("100,0000"));
        QVERIFY2(Servicos::atual().mensagens.vistas().empty(), qPrintable(Servicos::atual().mensagens.ultimoTexto()));
        QVERIFY(!t->LBLnPagCp.isEmpty());
        QCOMPARE(t->GRIDOPERACAO->linhasDados(), 1);
        QVERIFY(t->TXTVALOR->text().isEmpty());
        QVERIFY(t->LBLtOpfi.isEmpty());
        // More than is open is refused.
        t->TXTVALOR->setText(QStringLiteral("250,00"));
        sair(t->TXTVALOR);
        QCOMPARE(Servicos::atual().mensagens.ultimoTexto(),
                 QStringLiteral("O Valor Dado 250 E Maior Que o Valor Em Aberto 200"));
        QVERIFY(t->TXTVALOR->text().isEmpty());
        Servicos::atual().mensagens.limpar();
        escolher(t->CMBTIPO_OPFI, QStringLiteral("A VISTA"));
        escolher(t->CMBOPERACAO_FINANCEIRA, QStringLiteral("DINHEIRO"));
        t->TXTVALOR->setText(QStringLiteral("200,00"));
        sair(t->TXTVALOR);
        QCOMPARE(t->CMBMODELO_PAGTO->currentText(), QStringLiteral("PAGAMENTO COMPOSTO"));
        t->BtConfirmar->click();
        QVERIFY2(Servicos::atual().mensagens.vistas().empty(), qPrintable(Servicos::atual().mensagens.ultimoTexto()));
        QCOMPARE(t->GRIDOPERACAO->linhasDados(), 2);
        QCOMPARE(t->LBLvAberto->text(), QStringLiteral("0,00"));
        QCOMPARE(t->LBLvLANCADO->text(), QStringLiteral("300,0000"));
        QVERIFY(t->BTENCERRAR->isVisible());
        t->TABGERAL->setCurrentIndex(5);
        retratar(*t, QStringLiteral("13_composto"));
        const QString antes = valor(QStringLiteral("SELECT COUNT(*) FROM fin_despesa"));
        t->BTENCERRAR->click();
        QVERIFY2(Servicos::atual().mensagens.vistas().empty(), qPrintable(Servicos::atual().mensagens.ultimoTexto()));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM fin_despesa")).toInt(), antes.toInt() + 1);
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', COUNT(*), SUM(vDUPLICATA)) FROM fin_despesa_duplicata "
                                      "WHERE NR_DESPESA = (SELECT MAX(NR_DESPESA) FROM fin_despesa)")),
                 QStringLiteral("2|300.00"));
        QCOMPARE(t->LBLPROCESSO, QStringLiteral("INICIAR"));
        QVERIFY(t->LBLnPagCp.isEmpty());
    }

    // A part settled at once stores what was handed over and the change returned
    // beside what it pays; the amount still open counts only what it pays.
    void parteBaixadaAgora()
    {
        auto t = despesaPronta(QStringLiteral("DINHEIRO"));
        t->TXTVALOR->setText(QStringLiteral("80,00"));
        sair(t->TXTVALOR);
        QCOMPARE(t->CMBMODELO_PAGTO->currentText(), QStringLiteral("PAGAMENTO COMPOSTO"));
        t->OPTPAGARAGORA->click();
        t->TXTvDADO->setText(QStringLiteral("100,00"));
        t->TXTvTrocoDado->setText(QStringLiteral("20,00"));
        t->BtConfirmar->click();
        QVERIFY2(Servicos::atual().mensagens.vistas().empty(), qPrintable(Servicos::atual().mensagens.ultimoTexto()));
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', item, vDado, vTroco, vTrocoDado, vPago, vTotal, vLancado, "
                                      "vAberto, BAIXAR, SIT_REG) FROM fin_pagamento_composto_arqreldados WHERE nPagCp = %1")
                           .arg(t->LBLnPagCp)),
                 QStringLiteral("1|100.00|0.00|20.00|80.00|300.00|80.00|220.00|S|E"));
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', tPar, opfi = Opfi_Pago, NR_RCCD IS NULL, cMO, CFMO) "
                                      "FROM fin_pagamento_composto_arqreldados WHERE nPagCp = %1")
                           .arg(t->LBLnPagCp)),
                 QStringLiteral("1|1|1|1|1.0000"));
        QCOMPARE(t->LBLvAberto->text(), QStringLiteral("220,00"));
        QCOMPARE(t->LBLvLANCADO->text(), QStringLiteral("80,0000"));
    }

    // A minus sign pasted into the part paid now (the keys let no sign in) is no
    // amount, as text without digits: nothing is paid, where a negative part was
    // added to what is open; the amount given and paid show the none that counts.
    void parteNegativaColada_data()
    {
        QTest::addColumn<QString>("colado");
        QTest::newRow("negativo") << QStringLiteral("-100,00");
        QTest::newRow("sem valor") << QStringLiteral("ABC");
    }
    void parteNegativaColada()
    {
        QFETCH(QString, colado);
        auto t = despesaPronta(QStringLiteral("BOLETO BANCARIO"));
        t->TXTVALOR->setFocus();
        t->TXTVALOR->selectAll();
        t->TXTVALOR->insert(colado);
        sair(t->TXTVALOR);
        QCOMPARE(t->TXTVALOR->text(), QStringLiteral("0,00"));
        QCOMPARE(t->TXTvDADO->text(), QStringLiteral("0,00"));
        QCOMPARE(t->LBLvPago->text(), QStringLiteral("0,00"));
        QCOMPARE(t->montarLancamento().valorDado, std::optional<texto::Dinheiro>(texto::Dinheiro()));
        QCOMPARE(t->LBLvLANCADO->text(), QStringLiteral("0,0000"));
        QCOMPARE(t->LBLvAberto->text(), QStringLiteral("300,00"));
    }

    // The part's amount emptied and left shows "0,00": "Pagar" refuses it as an amount not
    // given, settled at once or not, and no line of no value is stored.
    void parteSemValorRecusada_data()
    {
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<bool>("baixarAgora");
        QTest::newRow("boleto") << QStringLiteral("BOLETO BANCARIO") << false;
        QTest::newRow("dinheiro baixado agora") << QStringLiteral("DINHEIRO") << true;
    }
    void parteSemValorRecusada()
    {
        QFETCH(QString, operacao);
        QFETCH(bool, baixarAgora);
        auto t = despesaPronta(operacao);
        const QString antes = valor(QStringLiteral("SELECT COUNT(*) FROM fin_pagamento_composto_arqreldados"));
        t->TXTVALOR->clear();
        sair(t->TXTVALOR);
        QCOMPARE(t->TXTVALOR->text(), QStringLiteral("0,00"));
        if (baixarAgora)
            t->OPTPAGARAGORA->click();
        Servicos::atual().mensagens.limpar();
        t->BtConfirmar->click();
        QVERIFY(Servicos::atual().mensagens.ultimoTexto().contains(QStringLiteral("Valor Dado !! não Foi Informado")));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM fin_pagamento_composto_arqreldados")), antes);
        QVERIFY(t->LBLnPagCp.isEmpty());
        QCOMPARE(t->LBLvAberto->text(), QStringLiteral("300,00"));
    }

    // A minus pasted into the amount handed over or the change returned of a part settled
    // at once (the keys let no sign in) is refused at "Pagar" with that box's required-field
    // message, as nothing given: no line is stored with a negative amount handed or change.
    void entregueNegativoColado_data()
    {
        QTest::addColumn<QString>("dado");
        QTest::addColumn<QString>("troco");
        QTest::addColumn<QString>("legenda");
        QTest::newRow("valor dado") << QStringLiteral("-100,00") << QStringLiteral("0,00") << QStringLiteral("Valor Dado");
        QTest::newRow("troco dado") << QStringLiteral("100,00") << QStringLiteral("-5,00")
                                    << QStringLiteral("Valor Troco Dado");
        QTest::newRow("os dois") << QStringLiteral("-100,00") << QStringLiteral("-5,00") << QStringLiteral("Valor Dado");
    }
    void entregueNegativoColado()
    {
        QFETCH(QString, dado);
        QFETCH(QString, troco);
        QFETCH(QString, legenda);
        auto t = despesaPronta(QStringLiteral("DINHEIRO"));
        const QString antes = valor(QStringLiteral("SELECT COUNT(*) FROM fin_pagamento_composto_arqreldados"));
        t->TXTVALOR->setText(QStringLiteral("80,00"));
        sair(t->TXTVALOR);
        t->OPTPAGARAGORA->click();
        for (const auto &[caixa, colado] : {std::pair{t->TXTvDADO, dado}, std::pair{t->TXTvTrocoDado, troco}}) {
            caixa->setFocus();
            caixa->selectAll();
            caixa->insert(colado);
            QCOMPARE(caixa->text(), colado);
        }
        Servicos::atual().mensagens.limpar();
        t->BtConfirmar->click();
        QVERIFY2(Servicos::atual().mensagens.ultimoTexto().contains(QStringLiteral("!! ") + legenda + QStringLiteral(" !! não Foi Informado")),
                 qPrintable(Servicos::atual().mensagens.ultimoTexto()));
        QCOMPARE(Servicos::atual().mensagens.vistas().size(), std::size_t(1));
        QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM fin_pagamento_composto_arqreldados")), antes);
        QVERIFY(t->LBLnPagCp.isEmpty());
        QCOMPARE(t->LBLvAberto->text(), QStringLiteral("220,00"));
        QVERIFY(t->BtConfirmar->isVisibleTo(t.get()));
    }

    // The posting's value changed after the payment page opened: the page's total,
    // what is open and the amount to pay follow it, and the posting is paid at the new
    // value; the operation chosen stays. A part typed before (no line given yet) gives
    // way to the whole new value.
    void valorMudadoDepoisDaPagina_data()
    {
        QTest::addColumn<QString>("parte");
        QTest::addColumn<QString>("lancado");
        QTest::addColumn<QString>("aberto");
        QTest::newRow("valor a pagar intocado") << QString() << QStringLiteral("0,00") << QStringLiteral("500,00");
        QTest::newRow("parte digitada") << QStringLiteral("200,00") << QStringLiteral("500,0000")
                                        << QStringLiteral("0,00");
    }

    void valorMudadoDepoisDaPagina()
    {
        QFETCH(QString, parte);
        QFETCH(QString, lancado);
        QFETCH(QString, aberto);
        auto t = despesaPronta(QStringLiteral("DINHEIRO"));
        QCOMPARE(t->LBLvTOTAL->text(), QStringLiteral("300,00"));
        if (!parte.isEmpty()) {
            t->TXTVALOR->setText(parte);
            sair(t->TXTVALOR);
            QCOMPARE(t->CMBMODELO_PAGTO->currentText(), QStringLiteral("PAGAMENTO COMPOSTO"));
        }
        t->TABGERAL->setCurrentIndex(1);
        t->TXTvValor->setText(QStringLiteral("500,00"));
        sair(t->TXTvValor);
        QCOMPARE(t->LBLvTOTAL->text().left(6), QStringLiteral("500,00"));
        QCOMPARE(t->LBLvLANCADO->text(), lancado);
        QCOMPARE(t->LBLvAberto->text(), aberto);
        QCOMPARE(t->TXTVALOR->text(), QStringLiteral("500,00"));
        QCOMPARE(t->CMBOPERACAO_FINANCEIRA->currentText(), QStringLiteral("DINHEIRO"));
        sair(t->TXTVALOR);
        QCOMPARE(t->CMBMODELO_PAGTO->currentText(), QStringLiteral("PAGAMENTO SIMPLES"));
        QVERIFY(t->CMBMODELO_PAGTO->isEnabled());
        QCOMPARE(t->LBLvAberto->text(), QStringLiteral("0,00"));
        QVERIFY(t->BtConcluir->isVisible() && !t->BtConfirmar->isVisible());
        t->BtConcluir->click();
        QVERIFY2(Servicos::atual().mensagens.vistas().empty(), qPrintable(Servicos::atual().mensagens.ultimoTexto()));
        const QString ultima = QStringLiteral("(SELECT MAX(NR_DESPESA) FROM fin_despesa)");
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', D.vDESPESA, A.vTotLDesp) FROM fin_despesa D "
                                      "JOIN FIN_DESPESA_ARQLDESP A ON A.nLDesp = D.nLDesp WHERE D.NR_DESPESA = %1")
                           .arg(ultima)),
                 QStringLiteral("500.00|500.00"));
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('|', OPFI, vDUPLICATA) SEPARATOR ';') "
                                      "FROM fin_despesa_duplicata WHERE NR_DESPESA = %1")
                           .arg(ultima)),
                 QStringLiteral("14|500.00"));
    }

    // A composite payment under way when the value changes: the lines given stay, what
    // is open is of the new value and "Encerrar" is offered only when the lines give it
    // whole, where the page kept the old figures and "Encerrar" was refused as still open.
    void valorMudadoComCompostoEmCurso_data()
    {
        QTest::addColumn<QStringList>("partes"); // confirmed before the change
        QTest::addColumn<QString>("novo");
        QTest::addColumn<QString>("aberto");
        QTest::addColumn<bool>("encerrar");
        QTest::addColumn<QString>("duplicatas"); // count|sum after closing; empty: not closed
        QTest::newRow("valor maior") << QStringList{QStringLiteral("200,00")} << QStringLiteral("500,00")
                                     << QStringLiteral("300,00") << false << QStringLiteral("2|500.00");
        QTest::newRow("valor igual ao dado") << QStringList{QStringLiteral("200,00")} << QStringLiteral("200,00")
                                             << QStringLiteral("0,00") << true << QStringLiteral("1|200.00");
        QTest::newRow("valor menor que o dado") << QStringList{QStringLiteral("200,00")} << QStringLiteral("150,00")
                                                << QStringLiteral("-50,00") << false << QString();
        QTest::newRow("completo e depois maior")
            << QStringList{QStringLiteral("200,00"), QStringLiteral("100,00")} << QStringLiteral("400,00")
            << QStringLiteral("100,00") << false << QStringLiteral("3|400.00");
    }

    void valorMudadoComCompostoEmCurso()
    {
        QFETCH(QStringList, partes);
        QFETCH(QString, novo);
        QFETCH(QString, aberto);
        QFETCH(bool, encerrar);
        QFETCH(QString, duplicatas);
        auto t = despesaPronta(QStringLiteral("DINHEIRO"));
        const auto pagar = [&t](const QString &parte) {
            if (!t->LBLnPagCp.isEmpty()) {
                escolher(t->CMBTIPO_OPFI, QStringLiteral("A VISTA"));
                escolher(t->CMBOPERACAO_FINANCEIRA, QStringLiteral("DINHEIRO"));
            }
            t->TXTVALOR->setText(parte);
            sair(t->TXTVALOR);
            t->BtConfirmar->click();
        };
        for (const QString &parte : partes)
            pagar(parte);
        QVERIFY2(Servicos::atual().mensagens.vistas().empty(), qPrintable(Servicos::atual().mensagens.ultimoTexto()));
        const QString antes = valor(QStringLiteral("SELECT COUNT(*) FROM fin_despesa"));
        t->TABGERAL->setCurrentIndex(1);
        t->TXTvValor->setText(novo);
        sair(t->TXTvValor);
        QCOMPARE(t->LBLvTOTAL->text(), novo);
        QCOMPARE(t->LBLvAberto->text(), aberto);
        QCOMPARE(t->GRIDOPERACAO->linhasDados(), int(partes.size()));
        QCOMPARE(t->BTENCERRAR->isVisible(), encerrar);
        QVERIFY(!t->BtConcluir->isVisible() && !t->BtConfirmar->isVisible());
        if (duplicatas.isEmpty()) {
            QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM fin_despesa")), antes);
            return;
        }
        if (!encerrar) {
            pagar(aberto);
            QVERIFY2(Servicos::atual().mensagens.vistas().empty(),
                     qPrintable(Servicos::atual().mensagens.ultimoTexto()));
            QCOMPARE(t->LBLvAberto->text(), QStringLiteral("0,00"));
            QVERIFY(t->BTENCERRAR->isVisible());
        } else {
            // The page was waiting for the next line's type and operation, which closing
            // asks for as it does after any line.
            t->BTENCERRAR->click();
            QVERIFY(Servicos::atual().mensagens.ultimoTexto().contains(u"Tipo de Pagamento"));
            QCOMPARE(valor(QStringLiteral("SELECT COUNT(*) FROM fin_despesa")), antes);
            Servicos::atual().mensagens.limpar();
            escolher(t->CMBTIPO_OPFI, QStringLiteral("A VISTA"));
            escolher(t->CMBOPERACAO_FINANCEIRA, QStringLiteral("DINHEIRO"));
            QVERIFY(t->BTENCERRAR->isVisible());
        }
        t->BTENCERRAR->click();
        QVERIFY2(Servicos::atual().mensagens.vistas().empty(), qPrintable(Servicos::atual().mensagens.ultimoTexto()));
        const QString ultima = QStringLiteral("(SELECT MAX(NR_DESPESA) FROM fin_despesa)");
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', COUNT(*), SUM(vDUPLICATA)) FROM fin_despesa_duplicata "
                                      "WHERE NR_DESPESA = %1")
                           .arg(ultima)),
                 duplicatas);
        QCOMPARE(valor(QStringLiteral("SELECT vDESPESA FROM fin_despesa WHERE NR_DESPESA = %1").arg(ultima)),
                 duplicatas.section(u'|', 1));
    }

    // 200,00 in cash and then 100,00 as a courtesy: "Encerrar" runs with the courtesy still
    // chosen, and the expense keeps its 300,00; the courtesy's bill is worth nothing.
    void compostoTerminaEmCortesia()
    {
        auto t = despesaPronta(QStringLiteral("DINHEIRO"));
        t->TXTVALOR->setText(QStringLiteral("200,00"));
        sair(t->TXTVALOR);
        t->BtConfirmar->click();
        QVERIFY2(Servicos::atual().mensagens.vistas().empty(), qPrintable(Servicos::atual().mensagens.ultimoTexto()));
        QCOMPARE(t->LBLvAberto->text(), QStringLiteral("100,00"));
        escolher(t->CMBTIPO_OPFI, QStringLiteral("A VISTA"));
        escolher(t->CMBOPERACAO_FINANCEIRA, QStringLiteral("CORTESIA"));
        QCOMPARE(t->LBLOPFI, QStringLiteral("9"));
        t->TXTVALOR->setText(QStringLiteral("100,00"));
        sair(t->TXTVALOR);
        t->BtConfirmar->click();
        QVERIFY2(Servicos::atual().mensagens.vistas().empty(), qPrintable(Servicos::atual().mensagens.ultimoTexto()));
        QCOMPARE(t->LBLvAberto->text(), QStringLiteral("0,00"));
        QCOMPARE(t->LBLvLANCADO->text(), QStringLiteral("300,0000"));
        QVERIFY(t->BTENCERRAR->isVisible());
        QCOMPARE(t->LBLOPFI, QStringLiteral("9"));
        t->BTENCERRAR->click();
        QVERIFY2(Servicos::atual().mensagens.vistas().empty(), qPrintable(Servicos::atual().mensagens.ultimoTexto()));
        const QString ultima = QStringLiteral("(SELECT MAX(NR_DESPESA) FROM fin_despesa)");
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', D.vDESPESA, A.vTotLDesp) FROM fin_despesa D "
                                      "JOIN FIN_DESPESA_ARQLDESP A ON A.nLDesp = D.nLDesp WHERE D.NR_DESPESA = %1")
                           .arg(ultima)),
                 QStringLiteral("300.00|300.00"));
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('|', OPFI, vDUPLICATA) ORDER BY NR_DUPLICATA "
                                      "SEPARATOR ';') FROM fin_despesa_duplicata WHERE NR_DESPESA = %1")
                           .arg(ultima)),
                 QStringLiteral("14|200.00;9|0.00"));
    }

    // Only the captions the screen names carry a hint; no other control has one.
    void dicasDosControles_data()
    {
        QTest::addColumn<QString>("controle");
        QTest::addColumn<QString>("dica");
        const QString conta = QStringLiteral("DE UM DUPLO CLICK NO LABEL PARA SELECIONAR OUTRA OPÇÃO DE CONTA");
        for (const char *c : {"LBLNOMECTA_CORRENTE", "LBLAGENCIA", "LBLFANTASIABCO"})
            QTest::newRow(c) << QString::fromLatin1(c) << conta;
        for (const char *c : {"BTPAGAR", "BTPESQUISAR", "LBLRAZAO_SOCIAL", "LBLRAZAOSOCIAL", "LBLMDESPREC", "TXTNUMERO",
                              "LBLMTIPO_OPFI", "TXTvValor", "CMBTIPO_RS", "BtConcluir"})
            QTest::newRow(c) << QString::fromLatin1(c) << QString();
    }

    void dicasDosControles()
    {
        QFETCH(QString, controle);
        QFETCH(QString, dica);
        auto t = abrir(Modo::Despesa);
        auto *w = t->findChild<QWidget *>(controle);
        QVERIFY2(w, qPrintable(controle));
        QCOMPARE(w->toolTip(), dica);
    }

    // A type with a term ("A PRAZO") leaves the due date as open as the type before
    // left it; only a form without days opens it.
    void vencimentoDoTipoAPrazo_data()
    {
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("forma");
        QTest::addColumn<bool>("aberto");
        QTest::addColumn<QString>("vencimento");
        QTest::newRow("a vista, 30 dias") << QStringLiteral("A VISTA") << QStringLiteral("30 DIAS") << false
                                          << QStringLiteral("09/04/2024");
        QTest::newRow("cheque, 30 dias") << QStringLiteral("CHEQUE") << QStringLiteral("30 DIAS") << true
                                         << QStringLiteral("09/04/2024");
        QTest::newRow("a vista, data informada") << QStringLiteral("A VISTA")
                                                 << QStringLiteral("DATA DE VENCIMENTO INFORMADA") << true
                                                 << QStringLiteral("10/03/2024");
    }

    void vencimentoDoTipoAPrazo()
    {
        QFETCH(QString, antes);
        QFETCH(QString, forma);
        QFETCH(bool, aberto);
        QFETCH(QString, vencimento);
        auto t = abrir(Modo::RhDespesa);
        acao(*t, QStringLiteral("DESPESA FUNCIONARIO"));
        escolherRazao(*t, QStringLiteral("MARIA"), QStringLiteral("MARIA APARECIDA SOUZA"));
        t->BTCARREGARRAZAO->click();
        t->TXTvValor->setText(QStringLiteral("100,00"));
        sair(t->TXTvValor);
        QVERIFY(t->TABGERAL->isTabVisible(5));
        escolher(t->CMBTIPO_OPFI, antes);
        escolher(t->CMBTIPO_OPFI, QStringLiteral("A PRAZO"));
        QCOMPARE(t->LBLtOpfi, QStringLiteral("1"));
        // The form list heads the window's tab order.
        QWidget *primeiro = t->nextInFocusChain();
        while (primeiro && primeiro != t.get() && !(primeiro->focusPolicy() & Qt::TabFocus))
            primeiro = primeiro->nextInFocusChain();
        QCOMPARE(primeiro, static_cast<QWidget *>(t->CMBFORMA_OPFI));
        escolher(t->CMBFORMA_OPFI, forma);
        QCOMPARE(t->MSKDT_VCTO->text(), vencimento);
        QCOMPARE(t->FRAOPFI_VENCTO->isEnabled(), aberto);
    }

    // An instalment term chosen and then given up (another type, or the type caption's
    // reset) empties the term box: its code goes with it, so the posting saved next
    // carries no term the screen no longer shows.
    void prazoLargadoNaoEGravado_data()
    {
        QTest::addColumn<bool>("pelaLegenda");
        QTest::newRow("outro tipo") << false;
        QTest::newRow("legenda do tipo") << true;
    }
    void prazoLargadoNaoEGravado()
    {
        QFETCH(bool, pelaLegenda);
        executar(QStringLiteral("INSERT INTO FINZTR_OPFI_PRAZO_FATURA (pOpfi, PRAZO_OPFI, Tpar, PRAZO_1, PRAZO_2, "
                                "SIT_REG) VALUES (1651, 'TESTE 30/60 DIAS', 2, 30, 60, 'E')"));
        const auto apagar = qScopeGuard(
            [] { executar(QStringLiteral("DELETE FROM FINZTR_OPFI_PRAZO_FATURA WHERE pOpfi = 1651")); });
        auto t = despesaPronta();
        escolher(t->CMBTIPO_OPFI, QStringLiteral("PARCELADO"));
        QCOMPARE(t->LBLTPAR, QStringLiteral("2"));
        escolher(t->CMBPRAZO_OPFI, QStringLiteral("TESTE 30/60 DIAS"));
        QCOMPARE(t->LBLpOPFI, QStringLiteral("1651"));
        if (pelaLegenda)
            t->LBLMTIPO_OPFI_Click();
        escolher(t->CMBTIPO_OPFI, QStringLiteral("A VISTA"));
        escolher(t->CMBOPERACAO_FINANCEIRA, QStringLiteral("DINHEIRO"));
        QCOMPARE(t->CMBPRAZO_OPFI->currentText(), QString());
        QCOMPARE(t->LBLpOPFI, QString());
        QCOMPARE(t->LBLTPAR, QStringLiteral("1"));
        QVERIFY(!t->montarLancamento().pOPFI);
        t->BtConcluir->click();
        QVERIFY2(Servicos::atual().mensagens.vistas().empty(), qPrintable(Servicos::atual().mensagens.ultimoTexto()));
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', TPAR, IFNULL(pOPFI, 'NULL'), vDESPESA) FROM fin_despesa "
                                      "ORDER BY NR_DESPESA DESC LIMIT 1")),
                 QStringLiteral("1|NULL|300.00"));
    }

    // The instalment combo sets the count and lists the live terms of that count, in
    // name order; a term chosen under another count is given up; an empty choice
    // changes nothing. The posting is stored with the count and term chosen, its
    // bills splitting the value to the cent.
    void parcelasDoCombo()
    {
        executar(QStringLiteral(
            "INSERT INTO FINZTR_OPFI_PRAZO_FATURA (pOpfi, PRAZO_OPFI, Tpar, PRAZO_1, PRAZO_2, PRAZO_3, PRAZO_4, SIT_REG) "
            "VALUES (1661, 'TESTE Q 4X', 4, 31, 61, 91, 121, 'E'), (1662, 'TESTE A 4X', 4, 32, 62, 92, 122, 'E'), "
            "(1663, 'TESTE B 4X EXCLUIDO', 4, 33, 63, 93, 123, 'X'), (1664, 'TESTE 3X', 3, 31, 61, 91, NULL, 'E')"));
        const auto apagar = qScopeGuard([] {
            executar(QStringLiteral("DELETE FROM FINZTR_OPFI_PRAZO_FATURA WHERE pOpfi BETWEEN 1661 AND 1664"));
        });
        const auto prazos = [](const QComboBox *c) {
            QStringList r;
            for (int i = 0; i < c->count(); ++i)
                r << c->itemText(i);
            return r;
        };
        const auto daContagem = [](int n) {
            const QString nomes = valor(QStringLiteral("SELECT IFNULL(GROUP_CONCAT(PRAZO_OPFI ORDER BY PRAZO_OPFI "
                                                       "SEPARATOR ';'), '') FROM FINZTR_OPFI_PRAZO_FATURA "
                                                       "WHERE SIT_REG = 'E' AND Tpar = %1")
                                            .arg(n));
            return nomes.split(u';', Qt::SkipEmptyParts);
        };
        auto t = despesaPronta();
        t->TXTvValor->setText(QStringLiteral("100,01"));
        sair(t->TXTvValor);
        escolher(t->CMBTIPO_OPFI, QStringLiteral("PARCELADO"));
        QCOMPARE(prazos(t->CMBPARCELA), (QStringList{QStringLiteral("2 PARCELA"), QStringLiteral("3 PARCELA"),
                                                      QStringLiteral("4 PARCELA"), QStringLiteral("5 PARCELA"),
                                                      QStringLiteral("6 PARCELA")}));
        QCOMPARE(t->CMBPARCELA->currentText(), QStringLiteral("2 PARCELA"));
        QCOMPARE(t->LBLTPAR, QStringLiteral("2"));
        QCOMPARE(prazos(t->CMBPRAZO_OPFI), daContagem(2));

        escolher(t->CMBPARCELA, QStringLiteral("3 PARCELA"));
        escolher(t->CMBPRAZO_OPFI, QStringLiteral("TESTE 3X"));
        QCOMPARE(t->LBLpOPFI, QStringLiteral("1664"));
        escolher(t->CMBPARCELA, QStringLiteral("4 PARCELA"));
        QCOMPARE(t->LBLTPAR, QStringLiteral("4"));
        const QStringList quatro = prazos(t->CMBPRAZO_OPFI);
        QCOMPARE(quatro, daContagem(4));
        QVERIFY(quatro.indexOf(QStringLiteral("TESTE A 4X")) >= 0
                && quatro.indexOf(QStringLiteral("TESTE A 4X")) < quatro.indexOf(QStringLiteral("TESTE Q 4X")));
        QVERIFY(!quatro.contains(QStringLiteral("TESTE B 4X EXCLUIDO")) && !quatro.contains(QStringLiteral("TESTE 3X")));
        // The three-instalment term is no longer on offer: it is not kept either.
        QCOMPARE(t->LBLpOPFI, QString());

        // Nothing chosen in the combo: the count and the terms stay.
        t->CMBPARCELA->setCurrentIndex(-1);
        t->CMBPARCELA_Click();
        QCOMPARE(t->LBLTPAR, QStringLiteral("4"));
        QCOMPARE(prazos(t->CMBPRAZO_OPFI), quatro);

        escolher(t->CMBPRAZO_OPFI, QStringLiteral("TESTE Q 4X"));
        QCOMPARE(t->LBLpOPFI, QStringLiteral("1661"));
        escolher(t->CMBOPERACAO_FINANCEIRA, QStringLiteral("DUPLICATA MERCANTIL"));
        t->BtConcluir->click();
        QVERIFY2(Servicos::atual().mensagens.vistas().empty(), qPrintable(Servicos::atual().mensagens.ultimoTexto()));
        const QString ultima = QStringLiteral("(SELECT MAX(NR_DESPESA) FROM fin_despesa)");
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', TPAR, pOPFI, vDESPESA) FROM fin_despesa WHERE NR_DESPESA = %1")
                           .arg(ultima)),
                 QStringLiteral("4|1661|100.01"));
        QCOMPARE(valor(QStringLiteral("SELECT CONCAT_WS('|', COUNT(*), SUM(vDUPLICATA)) FROM fin_despesa_duplicata "
                                      "WHERE NR_DESPESA = %1")
                           .arg(ultima)),
                 QStringLiteral("4|100.01"));
        // The term's days from the session date; the last bill takes the odd cent.
        QCOMPARE(valor(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('|', NR_PAR, vDUPLICATA, DT_VCTO) ORDER BY "
                                      "NR_DUPLICATA SEPARATOR ';') FROM fin_despesa_duplicata WHERE NR_DESPESA = %1")
                           .arg(ultima)),
                 QStringLiteral("001/004|25.00|2024-04-10;002/004|25.00|2024-05-10;003/004|25.00|2024-06-09;"
                                "004/004|25.01|2024-07-09"));
    }

    // The form's choice has no tag of its own: a failure while its days are read is
    // recorded under the untagged code with the handler's name.
    void falhaNaEscolhaDaForma()
    {
        auto t = abrir(Modo::RhDespesa);
        acao(*t, QStringLiteral("DESPESA FUNCIONARIO"));
        escolherRazao(*t, QStringLiteral("MARIA"), QStringLiteral("MARIA APARECIDA SOUZA"));
        t->BTCARREGARRAZAO->click();
        t->TXTvValor->setText(QStringLiteral("100,00"));
        sair(t->TXTvValor);
        escolher(t->CMBTIPO_OPFI, QStringLiteral("A PRAZO"));
        teste::limparRegistroErros();
        executar(QStringLiteral("RENAME TABLE ztr_prazodias TO tst_fora_prazodias"));
        const auto voltar = qScopeGuard([] {
            executar(QStringLiteral("RENAME TABLE tst_fora_prazodias TO ztr_prazodias"));
            Servicos::atual().limpar();
        });
        escolher(t->CMBFORMA_OPFI, QStringLiteral("30 DIAS"));
        QVERIFY(Servicos::atual().encerramento.encerrada());
        const db::Resultado r = teste::registroErros();
        QCOMPARE(r.linhas(), 1);
        QCOMPARE((QStringList{r[0].texto(u"COD_ERRO"), r[0].texto(u"ERRO")}),
                 (QStringList{QStringLiteral("999999"), QStringLiteral("CMBFORMA_OPFI_Click")}));
    }

    // Past midnight the payment date "DIA" is the workstation's new day, while "D-1"
    // stays the day before the session's; "Vcto" takes the due date.
    void dataDoPagamentoAgora_data()
    {
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<QString>("pagamento");
        QTest::newRow("dia") << QStringLiteral("OPTBaixaDia") << QStringLiteral("11/03/2024");
        QTest::newRow("dia anterior") << QStringLiteral("OPTBaixaAnt") << QStringLiteral("09/03/2024");
        QTest::newRow("vencimento") << QStringLiteral("OPTVENCTO") << QStringLiteral("10/03/2024");
    }
    void dataDoPagamentoAgora()
    {
        QFETCH(QString, opcao);
        QFETCH(QString, pagamento);
        auto t = despesaPronta();
        db::definirRelogio([] { return QDateTime(QDate(2024, 3, 11), QTime(0, 30)); });
        const auto devolver = qScopeGuard([] { relogioDaSessao(); });
        t->OPTPAGARAGORA->click();
        auto *o = t->findChild<QRadioButton *>(opcao);
        QVERIFY(o);
        o->click();
        QCOMPARE(t->MSKDT_PAGO->text(), pagamento);
    }

    // "Baixar Agora" takes the posting amount as the amount given, typed over only
    // in a composite payment, zeroes the rest and goes to the payment date except
    // at the three steps that fill it themselves; "Não Baixar Agora" empties the
    // amounts and asks for the receipt, where the operation has one.
    void escolhaDePagarAgora_data()
    {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<int>("passo");
        QTest::addColumn<QString>("opfi");
        QTest::addColumn<bool>("dadoDigitavel");
        QTest::addColumn<bool>("focoNaData");
        QTest::addColumn<bool>("focoNoComprovante");
        QTest::newRow("simples") << QStringLiteral("PAGAMENTO SIMPLES") << 4290 << QStringLiteral("14") << false
                                 << true << true;
        QTest::newRow("composto") << QStringLiteral("PAGAMENTO COMPOSTO") << 4290 << QStringLiteral("14") << true
                                  << true << true;
        QTest::newRow("passo 4220") << QStringLiteral("PAGAMENTO SIMPLES") << 4220 << QStringLiteral("14") << false
                                    << false << true;
        QTest::newRow("passo 9670") << QStringLiteral("PAGAMENTO SIMPLES") << 9670 << QStringLiteral("14") << false
                                    << false << true;
        QTest::newRow("passo 4260") << QStringLiteral("PAGAMENTO SIMPLES") << 4260 << QStringLiteral("14") << false
                                    << false << true;
        QTest::newRow("operacao 3") << QStringLiteral("PAGAMENTO SIMPLES") << 4290 << QStringLiteral("3") << false
                                    << true << false;
    }
    void escolhaDePagarAgora()
    {
        QFETCH(QString, modelo);
        QFETCH(int, passo);
        QFETCH(QString, opfi);
        QFETCH(bool, dadoDigitavel);
        QFETCH(bool, focoNaData);
        QFETCH(bool, focoNoComprovante);
        auto t = despesaPronta();
        if (t->CMBMODELO_PAGTO->findText(modelo) < 0)
            t->CMBMODELO_PAGTO->addItem(modelo);
        t->CMBMODELO_PAGTO->setCurrentIndex(t->CMBMODELO_PAGTO->findText(modelo));
        t->PSE = passo;
        t->LBLOPFI = opfi;
        t->TXTVALOR->setText(QStringLiteral("300,00"));
        t->LBLvDesc->setText(QStringLiteral("5,00"));
        t->LBLvACRE->setText(QStringLiteral("7,00"));
        t->LBLvTroco->setText(QStringLiteral("9,00"));
        t->TXTvTrocoDado->setText(QStringLiteral("11,00"));
        // The payment page in front, as the user sees it when choosing.
        for (QTabWidget *abas : t->findChildren<QTabWidget *>())
            for (int i = 0; i < abas->count(); ++i)
                if (abas->widget(i)->isAncestorOf(t->FRADATAPGTO))
                    abas->setCurrentIndex(i);
        if (QWidget *f = t->focusWidget())
            f->clearFocus();

        t->OPTPAGARAGORA->click();
        QVERIFY(t->OPTPAGARAGORA->isChecked());
        QVERIFY(!t->OPTBAIXAR_NAO->isChecked());
        QVERIFY(!t->FRAVALORES->isHidden());
        QCOMPARE((QStringList{t->TXTvDADO->text(), t->TXTvTrocoDado->text(), t->LBLvPago->text(), t->LBLvDesc->text(),
                              t->LBLvACRE->text(), t->LBLvTroco->text()}),
                 (QStringList{QStringLiteral("300,00"), QStringLiteral("0,00"), QStringLiteral("300,00"),
                              QStringLiteral("0,00"), QStringLiteral("0,00"), QStringLiteral("0,00")}));
        QCOMPARE(t->TXTvDADO->isEnabled(), dadoDigitavel);
        QVERIFY(t->LBLMSG_CCC->isHidden());
        QVERIFY(t->FRADATAPGTO->isEnabled() && t->FRAVALORES->isEnabled() && t->MSKDT_PAGO->isEnabled());
        QCOMPARE(t->focusWidget() == t->MSKDT_PAGO, focoNaData);

        if (QWidget *f = t->focusWidget())
            f->clearFocus();
        t->OPTBAIXAR_NAO->click();
        QVERIFY(!t->OPTPAGARAGORA->isChecked());
        QVERIFY(t->OPTBAIXAR_NAO->isChecked());
        QVERIFY(t->FRAVALORES->isHidden());
        QVERIFY(!t->LBLMSG_CCC->isHidden());
        QCOMPARE(t->LBLMSG_CCC->text(), QStringLiteral("Informe o Nr do Comprovante da Pagamento"));
        QCOMPARE((QStringList{t->TXTvDADO->text(), t->LBLvPago->text(), t->LBLvDesc->text(), t->LBLvACRE->text(),
                              t->LBLvTroco->text()}),
                 (QStringList{QString(), QString(), QString(), QString(), QString()}));
        QCOMPARE(t->focusWidget() == t->TXTNRDOCBANCARIO, focoNoComprovante);
    }
};

ARV_TEST_MAIN(tst_LanctoPagamento)
#include "tst_lancto_pagamento.moc"
