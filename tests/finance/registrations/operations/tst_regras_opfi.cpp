/*
 * Checks the payment-term and settlement rules by calling them as plain functions, with no screen
 * involved. A slot with a _data twin runs once for each row of the twin's table, which Qt Test
 * hands over through QFETCH; the other slots hold their cases inline. The term rules follow one
 * another: a picker's text becomes a day, the count text and the days become a name, the name
 * takes its stored form, and a check tells which instalment is wrong. Optional results are mapped
 * to a plain value before comparing, so a row can state "no result" as -1 or an empty text.
 */
#include "finance/registrations/operations/catalogo_opfi.h"
#include "finance/registrations/operations/prazo_opfi.h"
#include "finance/registrations/settlement_parties/cadastro_acerto.h"

#include "teste_main.h"

using namespace arv::cadastros;


// Some slots bear the name of the function they check. Inside the class the plain name finds the
// slot first, so those calls carry arv::cadastros:: in front and have to keep it.
class tst_RegrasOpfi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // "A VISTA" is day 0 for the first instalment and no day for a later one. A number counts with
    // two or three digits: "05 DIAS" gives 5 and "120 DIAS" gives 120, while "5 DIAS" and "1000
    // DIAS" give nothing.
    void diaDaEscolha_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("primeiro");
        QTest::addColumn<int>("dia"); // -1: no day
        QTest::newRow("a vista first") << "A VISTA" << true << 0;
        QTest::newRow("a vista later") << "A VISTA" << false << -1;
        QTest::newRow("two digits") << "30 DIAS" << false << 30;
        QTest::newRow("leading zero") << "05 DIAS" << false << 5;
        QTest::newRow("three digits") << "120 DIAS" << true << 120;
        QTest::newRow("one digit") << "5 DIAS" << false << -1;
        QTest::newRow("four digits") << "1000 DIAS" << false << -1;
        QTest::newRow("no number") << "XX DIAS" << false << -1;
        QTest::newRow("empty") << "" << true << -1;
    }
    void diaDaEscolha()
    {
        QFETCH(QString, texto);
        QFETCH(bool, primeiro);
        QFETCH(int, dia);
        // Day 0 is a real result, so a missing day is mapped to -1, which no text in the table
        // yields, and the two stay apart.
        const std::optional<int> r = arv::cadastros::diaDaEscolha(texto, primeiro);
        QCOMPARE(r.value_or(-1), dia);
    }

    // Each row holds the full name and the form kept in storage, which is its first 40 characters.
    // Up to five instalments the names here fit: the row for 5 has 37 characters.
    void nomePrazo_data()
    {
        QTest::addColumn<int>("contagem");
        QTest::addColumn<QList<int>>("dias");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("armazenado");
        QTest::newRow("2 a vista") << 2 << QList<int>{0, 30} << "PARCELADO 2 VEZ-0/30 DIAS"
                                   << "PARCELADO 2 VEZ-0/30 DIAS";
        QTest::newRow("3") << 3 << QList<int>{30, 60, 90} << "PARCELADO 3 VEZ-30/60/90 DIAS"
                           << "PARCELADO 3 VEZ-30/60/90 DIAS";
        QTest::newRow("5") << 5 << QList<int>{30, 60, 90, 120, 150} << "PARCELADO 5 VEZ-30/60/90/120/150 DIAS"
                           << "PARCELADO 5 VEZ-30/60/90/120/150 DIAS";
        // This name has 41 characters, so storing it drops just the final "S".
        QTest::newRow("6 cut to DIA") << 6 << QList<int>{30, 60, 90, 120, 150, 180}
                                      << "PARCELADO 6 VEZ-30/60/90/120/150/180 DIAS"
                                      << "PARCELADO 6 VEZ-30/60/90/120/150/180 DIA";
        // This name has 44 characters. The cut at 40 takes "DIAS" and leaves the blank before it,
        // so the expected text ends in a space that must not be trimmed.
        QTest::newRow("6 cut to blank") << 6 << QList<int>{100, 200, 300, 400, 500, 600}
                                        << "PARCELADO 6 VEZ-100/200/300/400/500/600 DIAS"
                                        << "PARCELADO 6 VEZ-100/200/300/400/500/600 ";
    }
    void nomePrazo()
    {
        QFETCH(int, contagem);
        QFETCH(QList<int>, dias);
        QFETCH(QString, nome);
        QFETCH(QString, armazenado);
        // The array starts with its days unset, and the loop fills as many places as the row
        // gives, at most six.
        DiasPrazo d;
        for (int k = 0; k < dias.size(); ++k)
            d[k] = dias[k];
        const auto r = arv::cadastros::nomePrazo(textoDaContagem(contagem), d);
        // The name is optional; this check leaves the slot on failure, so the dereferences below
        // have a value.
        QVERIFY(r);
        QCOMPARE(*r, nome);
        QCOMPARE(nomeArmazenado(*r), armazenado);
    }

    // Unset days leave their places empty between the slashes, so three instalments without days
    // still give two slashes. A count text outside the known list gives no name at all.
    void nomePrazoIncompletoOuForaDaLista()
    {
        DiasPrazo d;
        QCOMPARE(*arv::cadastros::nomePrazo(QStringLiteral("PARCELADO 3 VEZ"), d),
                 QStringLiteral("PARCELADO 3 VEZ-// DIAS"));
        QVERIFY(!arv::cadastros::nomePrazo(QStringLiteral("PARCELADO 7 VEZ"), d));
    }

    // Each row: count text, picker texts, set days, expected message number (0: passes) and focus.
    void consistirPrazo_data()
    {
        QTest::addColumn<QString>("contagem");
        QTest::addColumn<QStringList>("pickers");
        QTest::addColumn<QList<int>>("dias"); // -1: unset
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("foco");
        // One empty text for each of the six pickers. An empty picker and a filled picker whose
        // day is unset are different failures with different messages.
        const QStringList vazio(6, QString());
        QTest::newRow("no count") << "" << vazio << QList<int>{} << mensagemPrazo(1) << 0;
        QTest::newRow("typed count") << "PARCELADO 9 VEZ" << vazio << QList<int>{} << mensagemPrazo(1) << 0;
        QTest::newRow("2: picker 1 empty") << "PARCELADO 2 VEZ" << vazio << QList<int>{} << mensagemPrazo(2) << 1;
        // The text "60 DIAS" is there but its day is unset, as when it was typed and not picked
        // from the list. That asks for message 3, where an empty first picker asks for message 2.
        QTest::newRow("2: typed second day")
            << "PARCELADO 2 VEZ" << QStringList{"30 DIAS", "60 DIAS", "", "", "", ""} << QList<int>{30, -1}
            << mensagemPrazo(3) << 2;
        QTest::newRow("3: all empty") << "PARCELADO 3 VEZ" << vazio << QList<int>{} << mensagemPrazo(7) << 1;
        QTest::newRow("3: third typed")
            << "PARCELADO 3 VEZ" << QStringList{"30 DIAS", "60 DIAS", "90 DIAS", "", "", ""}
            << QList<int>{30, 60, -1} << mensagemPrazo(9) << 3;
        QTest::newRow("4: typed second day")
            << "PARCELADO 4 VEZ" << QStringList{"30 DIAS", "60 DIAS", "90 DIAS", "120 DIAS", "", ""}
            << QList<int>{30, -1, 90, 120} << mensagemPrazo(8) << 2;
        // The same missing third day gives message 9 with three instalments, 10 with four and 11
        // with five, so the message depends on the count as well as on the position.
        QTest::newRow("4: third unset")
            << "PARCELADO 4 VEZ" << QStringList{"30 DIAS", "60 DIAS", "90 DIAS", "120 DIAS", "", ""}
            << QList<int>{30, 60, -1, 120} << mensagemPrazo(10) << 3;
        // Four days are enough for the first four pickers; the list may be shorter than six
        // because the days it omits stay unset.
        QTest::newRow("5: fifth empty")
            << "PARCELADO 5 VEZ" << QStringList{"30 DIAS", "60 DIAS", "90 DIAS", "120 DIAS", "", ""}
            << QList<int>{30, 60, 90, 120} << mensagemPrazo(6) << 5;
        QTest::newRow("5: third unset")
            << "PARCELADO 5 VEZ" << QStringList{"30 DIAS", "60 DIAS", "90 DIAS", "120 DIAS", "150 DIAS", ""}
            << QList<int>{30, 60, -1, 120, 150} << mensagemPrazo(11) << 3;
        QTest::newRow("6: first empty") << "PARCELADO 6 VEZ" << vazio << QList<int>{} << mensagemPrazo(7) << 1;
        QTest::newRow("6: sixth empty")
            << "PARCELADO 6 VEZ" << QStringList{"30 DIAS", "60 DIAS", "90 DIAS", "120 DIAS", "150 DIAS", ""}
            << QList<int>{30, 60, 90, 120, 150} << mensagemPrazo(15) << 6;
        QTest::newRow("6: fifth unset")
            << "PARCELADO 6 VEZ"
            << QStringList{"30 DIAS", "60 DIAS", "90 DIAS", "120 DIAS", "150 DIAS", "180 DIAS"}
            << QList<int>{30, 60, 90, 120, -1, 180} << mensagemPrazo(14) << 5;
        QTest::newRow("6: sixth unset")
            << "PARCELADO 6 VEZ"
            << QStringList{"30 DIAS", "60 DIAS", "90 DIAS", "120 DIAS", "150 DIAS", "180 DIAS"}
            << QList<int>{30, 60, 90, 120, 150, -1} << mensagemPrazo(16) << 6;
        // All three days are set, but 60 does not come after 90. The days have to rise, and the
        // focus goes to the later day of the pair, here the second.
        QTest::newRow("earlier day changed later")
            << "PARCELADO 3 VEZ" << QStringList{"90 DIAS", "60 DIAS", "120 DIAS", "", "", ""}
            << QList<int>{90, 60, 120} << QStringLiteral("PRAZO INFORMADO NÃO E VALIDO") << 2;
        // Equal days fail too, so the rise from one instalment to the next is strict.
        QTest::newRow("equal days")
            << "PARCELADO 2 VEZ" << QStringList{"30 DIAS", "30 DIAS", "", "", "", ""} << QList<int>{30, 30}
            << QStringLiteral("PRAZO INFORMADO NÃO E VALIDO") << 2;
        // Day 0 counts as a set day and 30 lies after it, so the check passes. The focus column is
        // then a filler that is not compared.
        QTest::newRow("a vista then 30")
            << "PARCELADO 2 VEZ" << QStringList{"A VISTA", "30 DIAS", "", "", "", ""} << QList<int>{0, 30}
            << QString() << 0;
    }
    void consistirPrazo()
    {
        QFETCH(QString, contagem);
        QFETCH(QStringList, pickers);
        QFETCH(QList<int>, dias);
        QFETCH(QString, mensagem);
        QFETCH(int, foco);
        std::array<QString, 6> textos;
        // QStringList::value gives an empty text past the end of the list, so a short row would
        // not read out of range.
        for (int k = 0; k < 6; ++k)
            textos[k] = pickers.value(k);
        DiasPrazo d;
        // A negative entry is skipped and leaves the day unset, while 0 is copied, since it is the
        // day of "A VISTA".
        for (int k = 0; k < dias.size(); ++k)
            if (dias[k] >= 0)
                d[k] = dias[k];
        const auto falha = arv::cadastros::consistirPrazo(contagem, textos, d);
        // A pass is turned into an empty message, which is how the table states it.
        QCOMPARE(falha ? falha->mensagem : QString(), mensagem);
        if (falha)
            QCOMPARE(falha->foco, foco);
    }

    // The texts are compared to the character, double blanks and trailing blanks included.
    // Messages 9 and 10 differ only in the dash after "PARCELA".
    void mensagensDoPrazo()
    {
        QCOMPARE(mensagemPrazo(2), QStringLiteral("POR FAVOR INFORME O PRAZO DA PRIMEIRA PARCELA  "));
        QCOMPARE(mensagemPrazo(9), QStringLiteral("POR FAVOR INFORME O PRAZO DA TERCEIRA PARCELA - NÃO DIGITE O VALOR "
                                                  "NO COMBO ,SELECIONE O VALOR  "));
        QCOMPARE(mensagemPrazo(10), QStringLiteral("POR FAVOR INFORME O PRAZO DA TERCEIRA PARCELA NÃO DIGITE O VALOR "
                                                   "NO COMBO ,SELECIONE O VALOR  "));
        QCOMPARE(mensagemPrazo(13), QStringLiteral("POR FAVOR INFORME O PRAZO DA QUINTA PARCELA NÃO DIGITE O VALOR NO "
                                                   "COMBO ,SELECIONE O VALOR  "));
        QCOMPARE(mensagemPrazo(16), QStringLiteral("POR FAVOR INFORME O PRAZO DA SEXTA PARCELA  NÃO DIGITE O VALOR NO "
                                                   "COMBO ,SELECIONE O VALOR  "));
    }

    void filtroDasCaixas_data()
    {
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QList<int>>("visiveis");
        QList<int> todas;
        for (int n = 1; n <= 28; ++n)
            todas << n;
        // Both lists start as a copy of 1 to 28 and lose two numbers: income hides 11 and 12,
        // expense hides 7 and 8.
        QList<int> receita = todas, despesa = todas;
        receita.removeAll(11);
        receita.removeAll(12);
        despesa.removeAll(7);
        despesa.removeAll(8);
        QTest::newRow("TODAS") << "TODAS" << todas;
        QTest::newRow("RECEITA") << "RECEITA" << receita;
        QTest::newRow("DESPESA") << "DESPESA" << despesa;
        QTest::newRow("FINANCIAMENTO") << "FINANCIAMENTO" << QList<int>{3, 4, 6, 15, 18, 26, 28};
    }
    void filtroDasCaixas()
    {
        QFETCH(QString, filtro);
        QFETCH(QList<int>, visiveis);
        QList<int> r;
        // The loop runs from 0 to 30, beyond the known 1 to 28, so it also proves that 0, 29 and
        // 30 stay hidden under all four filters, "TODAS" included.
        for (int n = 0; n <= 30; ++n)
            if (caixaVisivelNoFiltro(n, filtro))
                r << n;
        QCOMPARE(r, visiveis);
    }

    // Three supplier kinds and two client kinds fold into one word each; the employee kind keeps
    // its own.
    void tipoRs_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("tipoRs");
        QTest::newRow("PRODUTO") << "PRODUTO" << "FORNECEDOR";
        QTest::newRow("SERVIÇO") << "SERVIÇO" << "FORNECEDOR";
        QTest::newRow("CONSUMO") << "CONSUMO" << "FORNECEDOR";
        QTest::newRow("REVENDA") << "REVENDA" << "CLIENTE";
        QTest::newRow("USUARIO") << "USUARIO" << "CLIENTE";
        QTest::newRow("FUNCIONARIO") << "FUNCIONARIO" << "FUNCIONARIO";
    }
    void tipoRs()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, tipoRs);
        QCOMPARE(tipoRsDoTipo(tipo), tipoRs);
    }

    // The client link needs both a client option and a known client kind: "CLIENTE" with "OUTRO"
    // links nothing. Without an option there is no link even for "USUARIO".
    void vinculos_data()
    {
        QTest::addColumn<QString>("opcao");
        QTest::addColumn<QString>("tipoCliente");
        QTest::addColumn<QString>("ligacoes"); // C client, F supplier, E employee
        QTest::newRow("cliente usuario") << "CLIENTE" << "USUARIO" << "C";
        QTest::newRow("cliente other kind") << "CLIENTE" << "OUTRO" << "";
        QTest::newRow("cliente/fornecedor") << "CLIENTE/FORNECEDOR" << "REVENDA" << "CF";
        QTest::newRow("cliente/funcionario") << "CLIENTE/FUNCIONARIO" << "USUARIO" << "CE";
        QTest::newRow("fornecedor") << "FORNECEDOR" << "" << "F";
        QTest::newRow("funcionario") << "FUNCIONARIO" << "" << "E";
        QTest::newRow("none") << "" << "USUARIO" << "";
    }
    void vinculos()
    {
        QFETCH(QString, opcao);
        QFETCH(QString, tipoCliente);
        QFETCH(QString, ligacoes);
        const VinculosAcerto v = vinculosDoAcerto(opcao, tipoCliente);
        // The flags are joined in the fixed order C, F, E, so one text compares all three,
        // including those that must be off.
        QString r;
        if (v.cliente)
            r += QLatin1Char('C');
        if (v.fornecedor)
            r += QLatin1Char('F');
        if (v.funcionario)
            r += QLatin1Char('E');
        QCOMPARE(r, ligacoes);
    }
};

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included after it, as
// the next line does.
ARV_TEST_MAIN_SEM_BANCO(tst_RegrasOpfi)
#include "tst_regras_opfi.moc"
