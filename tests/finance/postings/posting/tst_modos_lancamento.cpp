// The posting screen's rules that are tables: modes, buttons, status codes,
// party-kind presets, layouts by action word, fiscal models by step, payment
// types and operations, the 49 party kinds and the party search's cells.

#include "finance/ledger/tipos_razao.h"
#include "finance/postings/posting/modos_lancamento.h"
#include "finance/postings/posting/pesquisa_razao.h"

#include "teste_main.h"

using namespace arv;
using namespace arv::lancamentos;

// Checks the lookup functions behind the posting screen: known titles, process numbers, steps,
// words and codes go in, and the returned rule is compared with an expected one. Slots with a
// _data partner run once per row of the table that partner fills, and fetch the row's columns by
// name; the remaining slots run once and assert directly. The slots share no fields and need no
// order among themselves. The two metatype declarations let the mode and side values travel
// through QVariant, which is how Qt Test stores a table cell.
Q_DECLARE_METATYPE(arv::lancamentos::Modo)
Q_DECLARE_METATYPE(arv::lancamentos::LadoLancamento)

class tst_ModosLancamento : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every mode: the title its opener hands over, its process, title line, side
    // and the process an action moves it to.
    void tabelaDeModos_data()
    {
        // The names given here must match the QFETCH names in tabelaDeModos, and the values
        // streamed in r must follow the same order and types. Qt Test checks this while the test
        // runs, not at compile time, so a new column has to be added in all three places.
        QTest::addColumn<Modo>("modo");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("prc");
        QTest::addColumn<QString>("linha");
        QTest::addColumn<LadoLancamento>("lado");
        QTest::addColumn<QString>("processo");
        // The texts are decoded as UTF-8 because title lines such as "COBRANÇA" hold accented
        // letters; reading them as Latin-1 would turn one letter into two and fail the comparison.
        auto r = [](const char *n, Modo m, const char *t, int p, const char *l, LadoLancamento d, const char *pr) {
            QTest::newRow(n) << m << QString::fromUtf8(t) << p << QString::fromUtf8(l) << d << QString::fromUtf8(pr);
        };
        r("receita", Modo::Receita, "RECEITA", 35002, "CONTAS A RECEBER", LadoLancamento::Receita, "SEL_RAZAO");
        // The key and the displayed line are spelled differently: the title handed over is
        // "COBRANCA" without the cedilla, while the title line carries it. Correcting the key
        // would break the lookup, since titles are compared exactly. The next row shows that two
        // modes may share one title line.
        r("cobranca", Modo::Cobranca, "COBRANCA", 35003, "COBRANÇA", LadoLancamento::Receita, "INFORMAR");
        r("antecipado", Modo::ReceberAntecipado, "RECEBER ANTECIPADO", 35007, "COBRANÇA", LadoLancamento::Receita, "INFORMAR");
        r("fatura", Modo::LancamentoFatura, "LANCAMENTO FATURA", 35010, "LANÇAMENTO DE FATURA", LadoLancamento::Receita,
          "INFORMAR");
        r("socio receita", Modo::SocioReceita, "CTRLE SOCIO-RECEITA", 35301, "CONTROLE RECEITAS SOCIETARIAS",
          LadoLancamento::Receita, "SEL_RAZAO");
        r("socio despesa", Modo::SocioDespesa, "CTRLE SOCIO-DESPESA", 35302, "CONTROLE DESPESA SOCIETARIAS",
          LadoLancamento::Despesa, "SEL_RAZAO");
        r("receita dia", Modo::ReceitaDiaDia, "RECEITA-DIA DIA", 66002, "CONTROLE RECEITAS DIA DIA", LadoLancamento::Receita,
          "SEL_RAZAO");
        r("despesa", Modo::Despesa, "DESPESA", 35102, "CONTAS A PAGAR", LadoLancamento::Despesa, "SEL_RAZAO");
        r("pagamento geral", Modo::PagamentoGeral, "PAGAMENTO GERAL", 35103, "PAGAMENTO GERAL", LadoLancamento::Despesa,
          "INFORMAR");
        r("df", Modo::DfDespesa, "DFDESPESA", 35109, "LANÇAMENTO DE DESPESAS DF", LadoLancamento::Despesa, "SEL_RAZAO");
        r("rh", Modo::RhDespesa, "RHDESPESA", 35113, "LANÇAMENTO DE DESPESAS RH", LadoLancamento::Despesa, "SEL_RAZAO");
        r("transporte", Modo::TranspDespesa, "TRANSPDESPESA", 35111, "LANÇAMENTO DE DESPESAS TRANSPORTE",
          LadoLancamento::Despesa, "SEL_RAZAO");
        r("despesa dia", Modo::DespesaDiaDia, "DESPESA-DIADIA", 66102, "CONTROLE DESPESAS DIA DIA", LadoLancamento::Despesa,
          "SEL_RAZAO");
        // The two CMER rows belong to neither side, and their titles carry an action word after
        // the mode, so the lookup has to accept a title longer than the mode's own name.
        r("cmer receita", Modo::CmerReceita, "CMER-RECEITA-ESTORNAR", 35099, "CMER RECEITA", LadoLancamento::Nenhum,
          "INFORMAR");
        r("cmer despesa", Modo::CmerDespesa, "CMER-DESPESA-REIMPRIMIR", 35199, "CMER DESPESA", LadoLancamento::Nenhum,
          "INFORMAR");
    }
    // Follows a title to its mode and back again, so the two directions of the table cannot drift
    // apart unnoticed.
    void tabelaDeModos()
    {
        QFETCH(Modo, modo);
        QFETCH(QString, titulo);
        QFETCH(int, prc);
        QFETCH(QString, linha);
        QFETCH(LadoLancamento, lado);
        QFETCH(QString, processo);
        const LinhaModo *l = modoDoTitulo(titulo);
        // A failed QVERIFY returns from the slot, so a title that is not found is reported here
        // instead of being dereferenced on the next line.
        QVERIFY(l);
        QCOMPARE(l->modo, modo);
        QCOMPARE(l->prc, prc);
        QCOMPARE(l->linhaTitulo.toString(), linha);
        QCOMPARE(l->lado, lado);
        // An empty result means the process word stays as it is; value_or turns that into a
        // readable word for the failure message. Step 1 stands for an ordinary action, because the
        // step can matter: 35103 gives "INFORMAR" here but nothing at step 4231.
        QCOMPARE(processoDaAcao(prc, 1).value_or(QStringLiteral("unchanged")), processo);
        const QString acao = acaoCmerDoTitulo(titulo);
        // The mode and the action cut from the title must rebuild the title. For
        // "CMER-DESPESA-REIMPRIMIR" the action is "REIMPRIMIR", and joining it to the mode's name
        // gives the same text back.
        QCOMPARE(tituloDoModo(modo, acao), titulo);
    }

    // The titles are compared exactly; the maintenance titles by their first twelve characters.
    void titulosExatos()
    {
        // Neither case nor surrounding blanks are forgiven: lower case and a single trailing space
        // are both enough to find no mode.
        QVERIFY(!modoDoTitulo(QStringLiteral("receita")));
        QVERIFY(!modoDoTitulo(QStringLiteral("RECEITA ")));
        // "CMER-RECEITA" is exactly twelve characters, so it matches without an action word, and
        // the action read from it is then empty.
        QCOMPARE(modoDoTitulo(QStringLiteral("CMER-RECEITA"))->prc, 35099);
        QCOMPARE(acaoCmerDoTitulo(QStringLiteral("CMER-RECEITA")), QString());
        QCOMPARE(acaoCmerDoTitulo(QStringLiteral("CMER-DESPESA-REIMPRIMIR")), QStringLiteral("REIMPRIMIR"));
        // The action is cut to ten characters. After "CMER-DESPESA-" come fourteen, "ESTORNAR"
        // plus six X, and the result keeps "ESTORNAR" plus two.
        QCOMPARE(acaoCmerDoTitulo(QStringLiteral("CMER-DESPESA-ESTORNARXXXXXX")), QStringLiteral("ESTORNARXX"));
        // Titles that start with "ACESSO-OPFI-" do not share one side; the word after the prefix
        // decides, with CAMBIO on the revenue side and BXBOLETODUPLICATA on the expense side.
        QCOMPARE(modoDoTitulo(QStringLiteral("ACESSO-OPFI-CAMBIO"))->lado, LadoLancamento::Receita);
        QCOMPARE(modoDoTitulo(QStringLiteral("ACESSO-OPFI-BXBOLETODUPLICATA"))->lado, LadoLancamento::Despesa);
        // An access title is recognised even when the word after the prefix is made up, so this
        // check rests on the prefix and not on a list of known words.
        QVERIFY(modoDeAcesso(QStringLiteral("ACESSO-OPFI-QUALQUER")));
        // Step 4231 of general payment keeps the word; the hand-over modes keep theirs.
        QVERIFY(!processoDaAcao(35103, 4231));
        QVERIFY(!processoDaAcao(34505, 4260));
        QVERIFY(!processoDaAcao(34701, 1));
    }

    // A side switches on one of the two statistics flags and leaves the other off, and brings its
    // own value caption and operation word. No side gives an empty result, which callers must test
    // before reading.
    void ajustesDoLado()
    {
        // The namespace is spelled out because the slot has the same name as the function under
        // test; inside the class the unqualified name would find the slot, which takes no
        // arguments. The same holds for the other slots named after their function.
        const auto r = lancamentos::ajustesDoLado(LadoLancamento::Receita);
        QVERIFY(r && r->estatisticaReceita && !r->estatisticaDespesa);
        QCOMPARE(r->legendaValor.toString(), QStringLiteral("Valor da Receita"));
        QCOMPARE(r->operacao.toString(), QStringLiteral("COBRANCA"));
        const auto d = lancamentos::ajustesDoLado(LadoLancamento::Despesa);
        QVERIFY(d && !d->estatisticaReceita && d->estatisticaDespesa);
        QCOMPARE(d->legendaValor.toString(), QStringLiteral("Valor da Despesa"));
        QCOMPARE(d->operacao.toString(), QStringLiteral("PAGAMENTO"));
        QVERIFY(!lancamentos::ajustesDoLado(LadoLancamento::Nenhum));
    }

    void botoes_data()
    {
        QTest::addColumn<QString>("processo");
        QTest::addColumn<int>("prc");
        QTest::addColumn<QStringList>("botoes");
        // Qt Test converts a plain string literal to QString when it is streamed into a row, so
        // the literals fit the QString column.
        QTest::newRow("start collection") << "INICIAR" << 35003 << QStringList{"BTPAGAR"};
        QTest::newRow("start payables") << "INICIAR" << 35102 << QStringList{"BTCONTABIL", "BTTRANSPORTE"};
        QTest::newRow("start df") << "INICIAR" << 35109 << QStringList{"BTDESPESA_SERV"};
        // The starting buttons depend on the process, and an empty list is a valid answer: 35113
        // starts with none, yet shows the cancel button once the process word is SEL_RAZAO.
        QTest::newRow("start hr") << "INICIAR" << 35113 << QStringList{};
        QTest::newRow("working") << "SEL_RAZAO" << 35113 << QStringList{"BTCANCELAR"};
        QTest::newRow("concluding") << "CONCLUIR" << 35102 << QStringList{"BTCANCELAR"};
    }
    void botoes()
    {
        QFETCH(QString, processo);
        QFETCH(int, prc);
        QFETCH(QStringList, botoes);
        // List equality includes the order, so swapping BTCONTABIL and BTTRANSPORTE would fail
        // even with the same two buttons present.
        QCOMPARE(botoesDoProcesso(processo, prc), botoes);
    }

    // The status a conclusion stores, by side, pay-now and the two date texts.
    void statusNovo_data()
    {
        QTest::addColumn<LadoLancamento>("lado");
        QTest::addColumn<bool>("agora");
        QTest::addColumn<QString>("pago");
        QTest::addColumn<QString>("vcto");
        QTest::addColumn<QString>("sps");
        // Without pay-now the dates do not count: this row has different dates, the next one equal
        // dates, and both store 730.
        QTest::newRow("payable open") << LadoLancamento::Despesa << false << "10/03/2020" << "11/03/2020" << "730";
        QTest::newRow("payable open same day") << LadoLancamento::Despesa << false << "10/03/2020" << "10/03/2020" << "730";
        // With pay-now the two date texts are compared: equal texts give 943, and the following
        // row, one day apart, gives 944.
        QTest::newRow("payable paid on due date") << LadoLancamento::Despesa << true << "10/03/2020" << "10/03/2020" << "943";
        QTest::newRow("payable paid other date") << LadoLancamento::Despesa << true << "10/03/2020" << "11/03/2020" << "944";
        QTest::newRow("receivable open") << LadoLancamento::Receita << false << "10/03/2020" << "10/03/2020" << "790";
        QTest::newRow("receivable on due date") << LadoLancamento::Receita << true << "10/03/2020" << "10/03/2020" << "940";
        // The payment date is still the blank input mask. It is compared as text, so it simply
        // differs from the due date and gives 941; an unfilled date is not an error here.
        QTest::newRow("receivable other date") << LadoLancamento::Receita << true << "__/__/____" << "10/03/2020" << "941";
        QTest::newRow("no side") << LadoLancamento::Nenhum << true << "10/03/2020" << "10/03/2020" << "unchanged";
    }
    void statusNovo()
    {
        QFETCH(LadoLancamento, lado);
        QFETCH(bool, agora);
        QFETCH(QString, pago);
        QFETCH(QString, vcto);
        QFETCH(QString, sps);
        // With no side there is no new status, and the empty result is shown as "unchanged" so
        // that it can be compared like the other rows.
        QCOMPARE(lancamentos::statusNovo(lado, agora, pago, vcto).value_or(QStringLiteral("unchanged")), sps);
    }

    // The process and the step together choose the party kind written into the field, the entries
    // its list offers and whether the user may change it. Step numbers differ between processes,
    // so neither number is enough on its own.
    void presetTipoRazao_data()
    {
        QTest::addColumn<int>("prc");
        QTest::addColumn<int>("pse");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("itens");
        QTest::addColumn<bool>("habilitado");
        auto r = [](const char *n, int prc, int pse, const char *t, QStringList i, bool h) {
            QTest::newRow(n) << prc << pse << QString::fromUtf8(t) << i << h;
        };
        r("receivables", 35002, 4280, "EMPRESA", {}, false);
        r("account", 35102, 4220, "CONTA", {}, false);
        r("public body", 35102, 4221, "ORGAO PUBLICO", {}, false);
        r("insurer", 35102, 4222, "SEGURADORA", {}, false);
        r("real estate", 35102, 4223, "AGENTE IMOBILIARIO", {}, false);
        r("notary", 35102, 4224, "CARTORIO", {}, false);
        r("union", 35102, 4225, "SINDICATO", {}, false);
        r("supplier", 35102, 4228, "FORNECEDOR", {}, false);
        r("partner", 35102, 4229, "SOCIO", {}, false);
        // A blank text does not mean a free choice: this step leaves the kind empty and still
        // locked, while 35109 at step 2759 and process 35003 leave it empty and enabled.
        r("payables other", 35102, 4226, "", {}, false);
        r("water", 35109, 2746, "PS PUBLICO", {}, false);
        r("telecom", 35109, 2750, "PS PUBLICO", {}, false);
        // The kind is written with a cedilla, and it has to agree letter for letter with the name
        // in the party-kind table, where tipoRazaoPorNome looks it up.
        r("service provider", 35109, 2751, "P.SERVIÇO", {}, true);
        r("guide", 35109, 2752, "ORGAO PUBLICO", {}, false);
        r("accountant", 35109, 2753, "CONTABILIDADE", {}, false);
        r("day to day", 35109, 2754, "FORDIADIA", {}, false);
        r("model 1", 35109, 2755, "", {}, false);
        r("nf-e", 35109, 2756, "FORNECEDOR", {}, false);
        r("other docs", 35109, 2757, "FORNECEDOR", {}, false);
        r("ct-e", 35109, 2758, "TRANSPORTADORA", {}, true);
        r("df other", 35109, 2759, "", {}, true);
        // Here the preset also supplies list entries: the field starts on FUNCIONARIO and stays
        // enabled, so the user can switch to FOLHA PAGTO.
        r("hr", 35113, 4240, "FUNCIONARIO", {"FUNCIONARIO", "FOLHA PAGTO"}, true);
        r("transport", 35111, 4245, "TRANSPORTADORA", {}, false);
        r("partner revenue", 35301, 4300, "SOCIO", {}, false);
        r("partner expense", 35302, 4301, "SOCIO", {}, false);
        r("income", 66002, 6601, "RENDA", {}, false);
        r("day to day expense", 66102, 6611, "FORDIADIA", {}, false);
        r("other process", 35003, 4290, "", {}, true);
    }
    void presetTipoRazao()
    {
        QFETCH(int, prc);
        QFETCH(int, pse);
        QFETCH(QString, texto);
        QFETCH(QStringList, itens);
        QFETCH(bool, habilitado);
        const PresetTipoRazao p = lancamentos::presetTipoRazao(prc, pse);
        QCOMPARE(p.texto, texto);
        QCOMPARE(p.itens, itens);
        QCOMPARE(p.habilitado, habilitado);
    }

    // The layout of each action word: visible tabs, current page and help line.
    void leiautes_data()
    {
        QTest::addColumn<QString>("palavra");
        QTest::addColumn<int>("pse");
        QTest::addColumn<QList<int>>("abas");
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QString>("ajuda");
        QTest::newRow("start") << "INICIAR" << 0 << QList<int>{8} << 8 << ajuda::H1;
        QTest::newRow("search") << "INFORMAR" << 0 << QList<int>{6} << 6 << ajuda::H2;
        QTest::newRow("search result") << "PESQUISAR" << 0 << QList<int>{6, 7} << 6 << ajuda::H8;
        // The party layout has no help line of its own; ajudaSelRazao picks that text by step, as
        // ajudaPorPasso checks.
        QTest::newRow("party") << "SEL_RAZAO" << 4240 << QList<int>{0} << 0 << QString();
        QTest::newRow("entry") << "INCLUIR" << 4240 << QList<int>{0, 1, 2, 3} << 1 << ajuda::H6;
        // Tab 5 is conditional. Under ENCERRAR it shows for step 4240 and is hidden for step 4220
        // in the next row, while tabs 0 and 1 show in both.
        QTest::newRow("close") << "ENCERRAR" << 4240 << QList<int>{0, 1, 5} << 2 << QString();
        QTest::newRow("close account") << "ENCERRAR" << 4220 << QList<int>{0, 1} << 2 << QString();
        QTest::newRow("exchange") << "LANCAR_RECEITA" << 0 << QList<int>{1, 2, 3, 5} << 5 << ajuda::H7;
        QTest::newRow("expense handed over") << "LANCAR_DESPESA" << 0 << QList<int>{1, 2, 3, 5} << 5 << ajuda::H7;
        QTest::newRow("slips") << "LANCAR_BOLETO" << 0 << QList<int>{5, 7} << 5 << ajuda::H7;
        QTest::newRow("stored") << "SEL" << 0 << QList<int>{1, 2, 3, 5} << 2 << QString();
    }
    void leiautes()
    {
        QFETCH(QString, palavra);
        QFETCH(int, pse);
        QFETCH(QList<int>, abas);
        QFETCH(int, pagina);
        QFETCH(QString, ajuda);
        const LeiauteAcao *l = leiauteDaPalavra(palavra);
        QVERIFY(l);
        // Rebuilds the visible tabs by testing each entry's condition against the step. The pages
        // are collected in the layout's own order, so the comparison also fixes that order.
        QList<int> visiveis;
        for (const AbaVisivel &a : l->abas)
            if (condicaoAtende(a.quando, pse))
                visiveis << a.pagina;
        QCOMPARE(visiveis, abas);
        QCOMPARE(l->paginaAtual, pagina);
        QCOMPARE(l->ajuda.toString(), ajuda);
        // CONCLUIR is a process word without a layout, so the lookup returns null and callers have
        // to check the pointer.
        QVERIFY(!leiauteDaPalavra(QStringLiteral("CONCLUIR")));
    }

    // The help line for choosing a party depends on the step: 2746 and 2750 share one text, while
    // 2751 and 4220 have their own.
    void ajudaPorPasso()
    {
        QCOMPARE(ajudaSelRazao(2746), ajuda::H3);
        QCOMPARE(ajudaSelRazao(2750), ajuda::H3);
        QCOMPARE(ajudaSelRazao(4220), ajuda::H4);
        QCOMPARE(ajudaSelRazao(2751), ajuda::H5);
        // The double space is part of the expected text; tidying it up in the constant would fail
        // this line.
        QVERIFY(ajuda::H3.contains(QStringLiteral("RAZAO  E TECLE")));
    }

    // Decides which of the two document frames, fiscal and service, are shown. The flag passed as
    // ambos matters for 35002, while 35109 at step 2751 gets both frames without it.
    void regraDocumento_data()
    {
        QTest::addColumn<int>("prc");
        QTest::addColumn<int>("pse");
        QTest::addColumn<bool>("ambos");
        QTest::addColumn<bool>("fiscal");
        QTest::addColumn<bool>("servico");
        QTest::newRow("df") << 35109 << 2756 << true << true << false;
        QTest::newRow("df service") << 35109 << 2751 << false << true << true;
        QTest::newRow("branch nf-e") << 35002 << 4280 << true << true << false;
        QTest::newRow("branch nfs-e") << 35002 << 4281 << true << true << true;
        QTest::newRow("branch no note") << 35002 << 4282 << true << false << false;
        // Same process and step as the "branch nfs-e" row, but with the flag off: both frames
        // disappear.
        QTest::newRow("first case only") << 35002 << 4281 << false << false << false;
        // The flag does not open the frames by itself; process 35113 gets neither of them even
        // with it on.
        QTest::newRow("hr") << 35113 << 4240 << true << false << false;
    }
    void regraDocumento()
    {
        QFETCH(int, prc);
        QFETCH(int, pse);
        QFETCH(bool, ambos);
        QFETCH(bool, fiscal);
        QFETCH(bool, servico);
        const QuadrosDocumento q = lancamentos::regraDocumento(prc, pse, ambos);
        QCOMPARE(q.fiscal, fiscal);
        QCOMPARE(q.servico, servico);
    }

    // The model a step fixes, or the choice it leaves to the user.
    void modeloPorPasso_data()
    {
        QTest::addColumn<int>("prc");
        QTest::addColumn<int>("pse");
        QTest::addColumn<QString>("mdf");
        QTest::addColumn<bool>("natureza");
        QTest::addColumn<bool>("lista");
        auto r = [](const char *n, int prc, int pse, const char *m, bool nat, bool lista) {
            QTest::newRow(n) << prc << pse << QString::fromLatin1(m) << nat << lista;
        };
        r("water", 35109, 2746, "29", false, false);
        r("electricity", 35109, 2747, "6", false, false);
        r("gas", 35109, 2748, "28", false, false);
        r("communication", 35109, 2749, "21", false, false);
        r("telecommunication", 35109, 2750, "22", false, false);
        r("service", 35109, 2751, "99", false, false);
        r("guide", 35109, 2752, "23", false, false);
        // Model 99 appears for steps 2751 and 2753, but the nature list is loaded just for the
        // second, so that flag cannot be derived from the model.
        r("accountant", 35109, 2753, "99", true, false);
        r("day to day", 35109, 2754, "28", false, false);
        r("model 1", 35109, 2755, "1", false, false);
        r("nf-e", 35109, 2756, "55", false, false);
        // No model is fixed here; the model list is loaded instead and the user chooses. The
        // "branch no note" and "hr" rows also have no model, but load no list, so an empty model
        // alone does not mean a choice.
        r("other documents", 35109, 2757, "", false, true);
        r("ct-e", 35109, 2758, "57", false, false);
        r("nf-e other", 35109, 2759, "55", false, false);
        r("branch nf-e", 35002, 4280, "55", false, false);
        r("branch nfs-e", 35002, 4281, "99", true, false);
        r("branch no note", 35002, 4282, "", false, false);
        r("hr", 35113, 4240, "", false, false);
    }
    void modeloPorPasso()
    {
        QFETCH(int, prc);
        QFETCH(int, pse);
        QFETCH(QString, mdf);
        QFETCH(bool, natureza);
        QFETCH(bool, lista);
        const ModeloDoPasso m = modeloDoPasso(prc, pse);
        // The model is optional, and an empty string in the table stands for a step that fixes
        // none.
        QCOMPARE(m.mdf.value_or(QString()), mdf);
        QCOMPARE(m.carregaNatureza, natureza);
        QCOMPARE(m.carregaModelos, lista);
    }

    // A payment type sets the columns that filter the operations, the days added for the due date,
    // and whether the due date and the operation can be edited. Side and process refine the column
    // names.
    void tiposDePagamento_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<LadoLancamento>("lado");
        QTest::addColumn<int>("prc");
        QTest::addColumn<QStringList>("colunas");
        QTest::addColumn<int>("dias");
        QTest::addColumn<bool>("vencimentoHabilitado");
        QTest::addColumn<bool>("operacaoHabilitada");
        QTest::newRow("term expense") << 1 << LadoLancamento::Despesa << 35102 << QStringList{"SELD", "P_AP"} << 0 << true << true;
        // The first column follows the side, SELR for revenue and SELD for expense; the second
        // follows the payment type.
        QTest::newRow("cash revenue") << 2 << LadoLancamento::Receita << 35002 << QStringList{"SELR", "P_AV"} << 0 << false << true;
        // Process 34505 overrides the side: the row is an expense, yet the first column is "PGBl"
        // and not SELD. The lower-case last letter is part of the expected name.
        QTest::newRow("cash slips") << 2 << LadoLancamento::Despesa << 34505 << QStringList{"PGBl", "P_AV"} << 0 << false << true;
        // Instalments are tried without a side, and the first column is then SELR.
        QTest::newRow("instalments") << 3 << LadoLancamento::Nenhum << 35102 << QStringList{"SELR", "P_PA"} << 0 << true << true;
        // A type with a fixed term locks both fields and has no operation columns: type 4 gives 30
        // days and type 8, in the next row, 7 days.
        QTest::newRow("type 4") << 4 << LadoLancamento::Despesa << 35102 << QStringList{} << 30 << false << false;
        QTest::newRow("type 8") << 8 << LadoLancamento::Despesa << 35102 << QStringList{} << 7 << false << false;
        QTest::newRow("card") << 5 << LadoLancamento::Despesa << 35102 << QStringList{} << 0 << true << false;
        QTest::newRow("discount") << 16 << LadoLancamento::Despesa << 35102 << QStringList{"SELD", "P_DP"} << 0 << false << true;
        // Type 0 leaves both fields open, filters no operations and, as the last check of
        // tiposDePagamento shows, asks for the list of payment types.
        QTest::newRow("unknown") << 0 << LadoLancamento::Despesa << 35102 << QStringList{} << 0 << true << true;
    }
    void tiposDePagamento()
    {
        QFETCH(int, tipo);
        QFETCH(LadoLancamento, lado);
        QFETCH(int, prc);
        QFETCH(QStringList, colunas);
        QFETCH(int, dias);
        QFETCH(bool, vencimentoHabilitado);
        QFETCH(bool, operacaoHabilitada);
        const RegraTipoPagamento r = regraTipoPagamento(tipo, lado, prc);
        QCOMPARE(r.colunasOperacao, colunas);
        QCOMPARE(r.diasVencimento, dias);
        QCOMPARE(r.vencimentoHabilitado, vencimentoHabilitado);
        QCOMPARE(r.operacaoHabilitada, operacaoHabilitada);
        // These two flags have no column of their own, since they follow from the type: among the
        // rows, 3 alone is paid in instalments and 0 alone asks for the type list.
        QCOMPARE(r.parcelado, tipo == 3);
        QCOMPARE(r.listaTiposPDF, tipo == 0);
    }

    // Maps an operation code to the frame it opens, to the caption and instruction of its document
    // field, and to the frame names used for a stored operation.
    void quadrosDeOperacao()
    {
        // The first mismatch ends the slot, and the message shows the two frames but not the code,
        // so a failure in one of these loops has to be narrowed down by hand.
        for (int o : {4, 19, 20, 22, 23, 24, 26, 27})
            QCOMPARE(quadroDaOperacao(o), QuadroOperacao::CartaoCredito);
        for (int o : {5, 10, 11, 12, 15, 37})
            QCOMPARE(quadroDaOperacao(o), QuadroOperacao::ContaCorrente);
        for (int o : {1, 2, 7, 8, 9, 13, 14, 16, 17, 28})
            QCOMPARE(quadroDaOperacao(o), QuadroOperacao::Nenhum);
        QCOMPARE(quadroDaOperacao(3), QuadroOperacao::Boleto);
        QCOMPARE(quadroDaOperacao(6), QuadroOperacao::Cheque);
        QCOMPARE(documentoDaOperacao(18)->legenda, QStringLiteral("NOTA PROMISSORIA"));
        QCOMPARE(documentoDaOperacao(25)->instrucao, QStringLiteral("INFORME O NR DO CUPOM DE DESCONTO E TECLE ENTER"));
        QCOMPARE(documentoDaOperacao(21)->legenda, QStringLiteral("CARTA DE CREDITO"));
        // Opening a frame and asking for a document are separate rules: 24 opens the credit card
        // frame but has no document entry.
        QVERIFY(!documentoDaOperacao(24));
        // Stored operations are looked up by text and may need more than one frame: 11 gives the
        // account frame and the document frame, in that order. The parentheses keep the comma
        // inside the braces from splitting the macro's arguments.
        QCOMPARE(quadrosDaOperacaoGravada(QStringLiteral("11")),
                 (QStringList{QStringLiteral("FRAOPFI_CtaCC"), QStringLiteral("FRAOPFI_DOCUMENTOOP")}));
        QCOMPARE(quadrosDaOperacaoGravada(QStringLiteral("4")), QStringList{QStringLiteral("FRAOPFI_CtaCartao")});
        QVERIFY(quadrosDaOperacaoGravada(QStringLiteral("14")).isEmpty());
    }

    // The 49 kinds, with their codes and registers.
    void tiposDeRazao()
    {
        QCOMPARE(static_cast<int>(tiposRazao().size()), 49);
        // The codes run from 1 to 49 without gaps and in table order, so index 0 holds code 1 and
        // index 48 holds code 49. Inserting a kind in the middle would shift the codes after it.
        for (int i = 0; i < 49; ++i)
            QCOMPARE(tiposRazao()[static_cast<size_t>(i)].idtRS, i + 1);
        QCOMPARE(tipoRazaoPorNome(QStringLiteral("CLIENTE"))->fiscal, GrupoFiscal::Cliente);
        // SUBCLIENTE shares the client register and column set but not the client's fiscal group,
        // so the group must not be inferred from the register.
        const TipoRazao *sub = tipoRazaoPorNome(QStringLiteral("SUBCLIENTE"));
        QCOMPARE(sub->registro.toString(), QStringLiteral("SIS_RS_CLIENTE"));
        QCOMPARE(sub->conjunto, ConjuntoColunas::Cliente);
        QCOMPARE(sub->fiscal, GrupoFiscal::Nenhum);
        const TipoRazao *ind = tipoRazaoPorNome(QStringLiteral("INDUSTRIA"));
        QCOMPARE(ind->registro.toString(), QStringLiteral("SIS_RS_INDUSTRIA"));
        QCOMPARE(ind->tabelaEspecie(), QStringLiteral("SIS_RS_EDUCACAO_ESPECIE"));
        // Names match by exact spelling, accents and case included: FUNDAÇÃO is found, FUNDACAO
        // and a lower-case "cliente" are not.
        QVERIFY(tipoRazaoPorNome(QStringLiteral("FUNDAÇÃO")));
        QVERIFY(!tipoRazaoPorNome(QStringLiteral("FUNDACAO")));
        QVERIFY(!tipoRazaoPorNome(QStringLiteral("cliente")));
        QVERIFY(!tipoRazaoPorCodigo(100));
        // One past the last code: the lookup returns null instead of reading beyond the table.
        QVERIFY(!tipoRazaoPorCodigo(50));
        QVERIFY(!tipoRazaoPorNome(QStringLiteral("CONTABILIDADE"))->selecionaEspecie());
        QVERIFY(!tipoRazaoPorNome(QStringLiteral("P.SERVIÇO"))->selecionaEspecie());
        QVERIFY(tipoRazaoPorNome(QStringLiteral("SOCIO"))->selecionaEspecie());
        QCOMPARE(colunasDoConjunto(ConjuntoColunas::Nenhum), QStringList());
        QCOMPARE(colunasDoConjunto(ConjuntoColunas::Padrao), (QStringList{QStringLiteral("IE"), QStringLiteral("CNPJ")}));
        const partes::RegistroPartes r = registroDoTipo(*tipoRazaoPorNome(QStringLiteral("FOLHA PAGTO")));
        QCOMPARE(r.tabela, QStringLiteral("SIS_RS_FOLHAPAGTO"));
        // Payroll is a register without any of the four document columns checked here; it has just
        // a contact, so a query built from it must not ask for a tax number.
        QVERIFY(!r.temCnpj && !r.temCpf && !r.temIe && !r.temRg && r.temContato);
    }

    // What the grid shows of a party, by its class, type and the screen's step.
    void celulasDaRazao_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("classe");
        QTest::addColumn<bool>("filial");
        QTest::addColumn<int>("prc");
        QTest::addColumn<int>("pse");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("contato");
        QTest::addColumn<QString>("documento");
        auto r = [](const char *n, const char *t, const char *c, bool f, int prc, int pse, const char *nome,
                    const char *contato, const char *doc) {
            QTest::newRow(n) << QString::fromLatin1(t) << QString::fromLatin1(c) << f << prc << pse
                             << QString::fromUtf8(nome) << QString::fromUtf8(contato) << QString::fromUtf8(doc);
        };
        // The label "IE -> " ends the text with nothing after it because the test party never gets
        // that number; an empty value does not drop its label.
        r("company client", "1", "J", false, 35102, 4228, "RAZAO", "CONTATO", "CNPJ -> 11-IE -> ");
        // The same party registered as a branch shows the branch name in place of the company
        // name; at 35002, step 4280, in the next row it shows the trade name.
        r("branch", "1", "J", true, 35102, 4228, "FILIAL", "CONTATO", "CNPJ -> 11-IE -> ");
        r("branch revenue step", "1", "J", true, 35002, 4280, "FANTASIA", "CONTATO", "CNPJ -> 11-IE -> ");
        // Type 17 loses the contact and the IE part of the document, although its class is J like
        // the rows above. The party type therefore has a say besides the class.
        r("public service", "17", "J", false, 35109, 2746, "RAZAO", "", "CNPJ -> 11");
        r("employee", "3", "F", false, 35113, 4240, "RAZAO", "", "");
        r("company", "10", "J", false, 35002, 4289, "RAZAO", "", "CNPJ -> 11-IE -> ");
        // Class F switches the document to CPF and RG: with 22 and 33 filled in, the cell reads
        // "CPF -> 22-RG -> 33". The row below is class F too, but its type 11 leaves the document
        // empty.
        r("partner", "7", "F", false, 35302, 4301, "RAZAO", "CONTATO", "CPF -> 22-RG -> 33");
        r("accounting office person", "11", "F", false, 35109, 2753, "RAZAO", "CONTATO", "");
    }
    void celulasDaRazao()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, classe);
        QFETCH(bool, filial);
        QFETCH(int, prc);
        QFETCH(int, pse);
        QFETCH(QString, nome);
        QFETCH(QString, contato);
        QFETCH(QString, documento);
        // The name, contact and document fields get different values, so a cell filled from the
        // wrong field shows up in the comparison.
        partes::ParteEncontrada p;
        p.CRS = 5;
        p.IDtRS = tipo;
        p.razaoSocial = QStringLiteral("RAZAO");
        p.nomeFilial = QStringLiteral("FILIAL");
        p.fantasia = QStringLiteral("FANTASIA");
        p.cadastro = filial ? QStringLiteral("FILIAL") : QStringLiteral("UNICO");
        p.tipoRS = QStringLiteral("TIPO");
        p.telefone = QStringLiteral("3333");
        p.contato = QStringLiteral("CONTATO");
        p.cidade = QStringLiteral("SAO PAULO");
        p.estado = QStringLiteral("SAO PAULO");
        p.uf = QStringLiteral("SP");
        p.classe = classe;
        p.cnpj = QStringLiteral("11");
        p.cpf = QStringLiteral("22");
        p.rg = QStringLiteral("33");
        const QStringList c = celulasRazao(p, prc, pse);
        // Guards the indexing below: with fewer than eight cells the slot ends here instead of
        // reading past the list.
        QCOMPARE(c.size(), 8);
        QCOMPARE(c[0], QStringLiteral("5"));
        QCOMPARE(c[1], nome);
        QCOMPARE(c[3], QStringLiteral("3333"));
        QCOMPARE(c[4], contato);
        // The separator stays even when nothing follows it, so the expected text ends with a dash
        // and a space.
        QCOMPARE(c[5], QStringLiteral("SAO PAULO - "));
        QCOMPARE(c[6], QStringLiteral("SAO PAULO-SP"));
        QCOMPARE(c[7], documento);
    }

    // Builds the extra filter of the party search from process and step. Steps without a filter
    // must give an empty condition, so that nothing is appended to the query.
    void condicoesDoModo()
    {
        QCOMPARE(lancamentos::condicoesDoModo(35109, 2747).sql(), QStringLiteral("AND A.IDeRS = ?"));
        // The step is translated into a code and bound as a parameter: 2747 gives 1 and 2749 gives
        // 4. Reading the first parameter relies on the single placeholder checked above.
        QCOMPARE(lancamentos::condicoesDoModo(35109, 2747).parametros().front().numero(), 1);
        QCOMPARE(lancamentos::condicoesDoModo(35109, 2749).parametros().front().numero(), 4);
        // Here the value is written into the text and has no placeholder, unlike the filter for
        // 35109.
        QCOMPARE(lancamentos::condicoesDoModo(35002, 4281).sql(), QStringLiteral("AND A.IDcRS <> 1"));
        QVERIFY(lancamentos::condicoesDoModo(35002, 4289).vazia());
        QVERIFY(lancamentos::condicoesDoModo(35109, 2751).vazia());
    }
};

// The moc include below is needed because a class with Q_OBJECT is defined in a source file;
// without it the meta-object through which Qt Test finds the slots would be undefined.
ARV_TEST_MAIN_SEM_BANCO(tst_ModosLancamento)
#include "tst_modos_lancamento.moc"
