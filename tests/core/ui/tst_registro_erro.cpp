#include "core/db/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/relogio.h"
#include "core/db/sessao.h"
#include "core/db/unidade_trabalho.h"
#include "core/records/registro_erro.h"
#include "core/ui/guarda.h"

#include "teste_main.h"

#include <QFile>
#include <QTemporaryDir>

using namespace arv;
using namespace arv::db;

namespace {

teste::Servicos &servicos()
{
    return teste::Servicos::atual();
}

void falhar(const QString &pse, const QString &prc, const QString &tag, const QString &proc, bool *continuou = nullptr)
{
    ui::executarGuardado({pse, prc, tag, proc}, [&] {
        throw ErroBanco(QStringLiteral("falha simulada"));
        if (continuou) // never reached
            *continuou = true;
    });
}

Resultado ler(const QString &sql, const Parametros &p = {})
{
    Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS_DOC"));
    return c.consultar(sql, p);
}

} // namespace

class tst_RegistroErro : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        teste::BancoTeste::atual().executarScript(
            QStringLiteral("arventis"), QStringLiteral("INSERT INTO SIS_SRS_USUARIO (CUS, NOME) VALUES (7, 'MARIA SILVA')"));
    }

    void init()
    {
        servicos().limpar();
        estadoJanelas() = EstadoJanelas{};
        teste::BancoTeste::atual().limpar(QStringLiteral("arventis_doc"),
                                          {QStringLiteral("ARVENTIS_ERRO"), QStringLiteral("ARVENTIS_ERRO_RELDETALHE")});
        teste::BancoTeste::atual().limpar(QStringLiteral("arventis_log"), {QStringLiteral("ARVENTIS_LOG")});
    }

    void mesmaEtiquetaConta()
    {
        estadoJanelas().principal = {QStringLiteral("7"), QStringLiteral("3"), QStringLiteral("12"), QStringLiteral("CAIXA01")};
        bool continuou = false;
        falhar(QStringLiteral("9943"), QStringLiteral("98403"), QStringLiteral("F-0325-00012"),
               QStringLiteral("MOSTRAR_DADOS"), &continuou);
        QVERIFY(servicos().encerramento.encerrada());
        QVERIFY(!continuou);
        servicos().limpar();
        falhar(QStringLiteral("9943"), QStringLiteral("98403"), QStringLiteral("F-0325-00012"), QStringLiteral("MOSTRAR_DADOS"));

        const Resultado erros = ler(QStringLiteral("SELECT * FROM ARVENTIS_ERRO"));
        QCOMPARE(erros.linhas(), 1);
        const Linha &e = erros[0];
        QCOMPARE(e.texto(u"COD_ERRO"), QStringLiteral("F-0325-00012"));
        QCOMPARE(e.texto(u"QTDE"), QStringLiteral("2"));
        QCOMPARE(e.texto(u"PSE"), QStringLiteral("9943"));
        QCOMPARE(e.texto(u"PRC"), QStringLiteral("98403"));
        QCOMPARE(e.texto(u"CMS"), QStringLiteral("3"));
        QCOMPARE(e.texto(u"CUS"), QStringLiteral("7"));
        QCOMPARE(e.texto(u"ERRO"), QStringLiteral("MOSTRAR_DADOS"));
        QCOMPARE(e.texto(u"SPS"), QStringLiteral("975"));
        QCOMPARE(e.texto(u"SIT_REG"), QStringLiteral("E"));

        const Resultado det = ler(QStringLiteral("SELECT * FROM ARVENTIS_ERRO_RELDETALHE ORDER BY 1"));
        QCOMPARE(det.linhas(), 2);
        for (const Linha &d : det) {
            QCOMPARE(d.texto(u"NR_ERRO"), e.texto(u"NR_ERRO"));
            QCOMPARE(d.texto(u"cCUARV"), QStringLiteral("12"));
            QCOMPARE(d.texto(u"COMPUTADOR"), QStringLiteral("CAIXA01"));
            QCOMPARE(d.texto(u"USUARIO"), QStringLiteral("MARIA SILVA"));
            QCOMPARE(d.texto(u"SIT_REG"), QStringLiteral("E"));
        }
    }

    void mensagensExatas()
    {
        falhar(QStringLiteral("9943"), QStringLiteral("98403"), QStringLiteral("F-0325-00012"), QStringLiteral("MOSTRAR_DADOS"));
        const QString nr = ler(QStringLiteral("SELECT NR_ERRO FROM ARVENTIS_ERRO")).primeira().texto(u"NR_ERRO");
        const auto &v = servicos().mensagens.vistas();
        QCOMPARE(v.size(), size_t(2));
        QCOMPARE(v[0].titulo, QStringLiteral("CIS->9999<- ATENÇÃO-ERRO DE SISTEMA ARVENTIS"));
        QCOMPARE(v[0].texto, QStringLiteral("ERRO DE SISTEMA ATENÇÃO !! ANOTE O ERRO -NR >> ") + nr
                                 + QStringLiteral(" CODIGO F-0325-00012 -MOSTRAR_DADOS"
                                                  "################################################### ERRO DE SISTEMA "
                                                  "##############################################!!!!!!!!!!"
                                                  "???????????????????????????????????????!"));
        QCOMPARE(v[0].icone, ui::Mensagens::Icone::Critico);
        QCOMPARE(v[1].titulo, QStringLiteral("CIS->0002<-ATENÇÃO - MENSAGEM DE AJUDA DO SISTEMA ARVENTIS"));
        QCOMPARE(v[1].texto,
                 QStringLiteral("O SISTEMA ARVENTIS VAI VERIFICAR - FIQUE SOSSEGADO !! ANOTE O ERRO -NR >> ") + nr
                     + QStringLiteral(" CODIGO F-0325-00012 -MOSTRAR_DADOS- ESTA INFORMAÇÃO JA FOI REGISTRADA NO "
                                      "SISTEMA ,DESEJANDO ACOMPANHAR A SITUAÇÃO DO PROCESSO ,ANOTE OS DADOS DO ERRO E "
                                      "UTILIZE O FORMULARIO RCFI,PARA MAIORES DETALHES INFORME SE COM O SUPERVISOR "
                                      "TECNICO DO SISTEMA ARVENTIS !"));
        QCOMPARE(v[1].icone, ui::Mensagens::Icone::Critico);
    }

    void semEtiquetaSempreNovaLinha()
    {
        falhar(QString(), QString(), QString(), QStringLiteral("X"));
        falhar(QString(), QString(), QString(), QStringLiteral("X"));
        const Resultado r = ler(QStringLiteral("SELECT * FROM ARVENTIS_ERRO ORDER BY NR_ERRO"));
        QCOMPARE(r.linhas(), 2);
        for (const Linha &l : r) {
            QCOMPARE(l.texto(u"COD_ERRO"), QStringLiteral("999999"));
            QCOMPARE(l.texto(u"QTDE"), QStringLiteral("1"));
            QCOMPARE(l.texto(u"PSE"), QStringLiteral("1"));
            QCOMPARE(l.texto(u"PRC"), QStringLiteral("1"));
        }
        QVERIFY(servicos().mensagens.vistas()[0].texto.contains(QStringLiteral(" CODIGO 999999 -X#")));
    }

    void etiquetaJaTratadaGanhaNovaLinha()
    {
        falhar(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("F574001"), QStringLiteral("IDENTIFICAR_FORMULARIO"));
        {
            Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS_DOC"));
            c.executar(QStringLiteral("UPDATE ARVENTIS_ERRO SET SPS = 976"));
        }
        falhar(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("F574001"), QStringLiteral("IDENTIFICAR_FORMULARIO"));
        const Resultado r = ler(QStringLiteral("SELECT SPS, QTDE FROM ARVENTIS_ERRO ORDER BY NR_ERRO"));
        QCOMPARE(r.linhas(), 2);
        QCOMPARE(r[0].texto(u"SPS"), QStringLiteral("976"));
        QCOMPARE(r[1].texto(u"SPS"), QStringLiteral("975"));
        QCOMPARE(r[1].texto(u"QTDE"), QStringLiteral("1"));
    }

    void quemEOnde_data()
    {
        QTest::addColumn<QString>("prc");
        QTest::addColumn<QString>("loginCus");
        QTest::addColumn<QString>("principalCus");
        QTest::addColumn<QString>("computadorPrincipal");
        QTest::addColumn<QString>("cus");
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("cms");
        QTest::addColumn<QString>("computador");
        QTest::newRow("sign-in, nobody yet") << "99703" << "" << "" << "" << "0" << "SENHA-NAO ID" << "3" << "LOGIN-PC";
        QTest::newRow("sign-in, user accepted") << "99703" << "7" << "" << "" << "7" << "MARIA SILVA" << "3" << "LOGIN-PC";
        QTest::newRow("sign-in of module 12") << "99712" << "" << "" << "" << "0" << "SENHA-NAO ID" << "12" << "LOGIN-PC";
        QTest::newRow("screen, no user") << "98403" << "" << "" << "" << "0" << "USUARIO-NAO ID" << "3" << "NÃO IDENTIFICADO";
        QTest::newRow("screen, unknown user") << "98403" << "" << "55" << "PC2" << "55" << "NÃO IDENTIFICADO" << "3" << "PC2";
    }
    void quemEOnde()
    {
        QFETCH(QString, prc);
        QFETCH(QString, loginCus);
        QFETCH(QString, principalCus);
        QFETCH(QString, computadorPrincipal);
        estadoJanelas().login = {loginCus, QStringLiteral("4"), QStringLiteral("LOGIN-PC")};
        estadoJanelas().principal = {principalCus, QStringLiteral("3"), QString(), computadorPrincipal};
        falhar(QStringLiteral("9909"), prc, QStringLiteral("F-0474-00010"), QStringLiteral("BTOK_Click"));
        const Linha e = ler(QStringLiteral("SELECT * FROM ARVENTIS_ERRO")).primeira();
        const Linha d = ler(QStringLiteral("SELECT * FROM ARVENTIS_ERRO_RELDETALHE")).primeira();
        QTEST(e.texto(u"CUS"), "cus");
        QTEST(e.texto(u"CMS"), "cms");
        QTEST(d.texto(u"USUARIO"), "usuario");
        QTEST(d.texto(u"COMPUTADOR"), "computador");
    }

    void fechaAsSessoesDoUsuario()
    {
        {
            Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS_LOG"));
            c.executar(QStringLiteral(
                "INSERT INTO ARVENTIS_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, DT_ABRE, HR_ABRE, SIT_REG) VALUES "
                "(7, 3, 'PC1', 'ARVENTIS', '2026-01-01', '08:00:00', 'E'),"
                "(7, 5, 'PC2', 'ARVENTIS', '2026-01-01', '08:00:00', 'E'),"
                "(7, 3, 'PC1', 'FISCAL', '2026-01-01', '08:00:00', 'E'),"
                "(8, 3, 'PC3', 'ARVENTIS', '2026-01-01', '08:00:00', 'E')"));
        }
        // A failure in the sign-in window closes nothing.
        estadoJanelas().login = {QStringLiteral("7"), QStringLiteral("1"), QStringLiteral("PC1")};
        falhar(QStringLiteral("9909"), QStringLiteral("99703"), QStringLiteral("F-0474-00001"), QStringLiteral("A"));
        Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS_LOG"));
        QCOMPARE(c.valor(QStringLiteral("SELECT COUNT(*) FROM ARVENTIS_LOG WHERE SIT_REG = 'F'")).value(), QStringLiteral("0"));

        estadoJanelas().principal = {QStringLiteral("7"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("PC1")};
        falhar(QStringLiteral("1"), QStringLiteral("98403"), QStringLiteral("F-0325-00002"), QStringLiteral("B"));
        const Resultado r = c.consultar(QStringLiteral("SELECT CUS, TIPO_LOG, SIT_REG, DT_FECHA FROM ARVENTIS_LOG ORDER BY NR_LOG"));
        QCOMPARE(r[0].texto(u"SIT_REG"), QStringLiteral("F"));
        QVERIFY(!r[0].nulo(u"DT_FECHA"));
        QCOMPARE(r[1].texto(u"SIT_REG"), QStringLiteral("F")); // other workstation and module too
        QCOMPARE(r[2].texto(u"SIT_REG"), QStringLiteral("E")); // area locks stay
        QCOMPARE(r[3].texto(u"SIT_REG"), QStringLiteral("E")); // other users stay
    }

    void semBancoTerminaComCaixaSimples()
    {
        QTemporaryDir vazio;
        const QByteArray anterior = qgetenv("ARVENTIS_HOME");
        qputenv("ARVENTIS_HOME", QFile::encodeName(vazio.path()));
        estadoJanelas().principal = {QStringLiteral("7"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("PC1")};
        falhar(QStringLiteral("1"), QStringLiteral("98403"), QStringLiteral("F-0325-00002"), QStringLiteral("B"));
        qputenv("ARVENTIS_HOME", anterior);

        QVERIFY(servicos().encerramento.encerrada());
        const auto &v = servicos().mensagens.vistas();
        QCOMPARE(v.size(), size_t(1));
        // The box tells the failure that brought the program down, not the
        // registry's own.
        QCOMPARE(v[0].texto, QStringLiteral("ERRO 0 - falha simulada"));
        QVERIFY(!v[0].titulo.startsWith(QStringLiteral("CIS->")));
        // A plain box: no icon, the OK button only.
        QCOMPARE(v[0].icone, ui::Mensagens::Icone::Nenhum);
        QCOMPARE(v[0].botoes, ui::Mensagens::Botoes::Ok);
        QVERIFY(ler(QStringLiteral("SELECT * FROM ARVENTIS_ERRO")).vazio());
    }

    // A failure that could not be recorded while the server was away is kept on
    // the workstation and recorded, with the moment it happened, once it is back.
    void registradaQuandoOServidorVolta()
    {
        definirRelogio([] { return QDateTime(QDate(2026, 3, 9), QTime(8, 30, 0)); });
        const QString ini = teste::BancoTeste::atual().pastaInstalacao() + QStringLiteral("/ARVENTIS18_DOC.INI");
        QVERIFY(QFile::rename(ini, ini + QStringLiteral(".fora")));
        estadoJanelas().principal = {QStringLiteral("7"), QStringLiteral("3"), QStringLiteral("12"), QStringLiteral("PC1")};
        falhar(QStringLiteral("4061"), QStringLiteral("98428"), QStringLiteral("F-0428-00013"),
               QStringLiteral("GRAVAR_SIS_PRODUTO_CXA_MARCA"));
        QCOMPARE(servicos().mensagens.vistas().size(), size_t(1));
        QVERIFY(QFile::rename(ini + QStringLiteral(".fora"), ini));
        QVERIFY(ler(QStringLiteral("SELECT * FROM ARVENTIS_ERRO")).vazio());

        definirRelogio([] { return QDateTime(QDate(2026, 3, 10), QTime(9, 0, 0)); });
        QCOMPARE(registrarFalhasPendentes(), 1);
        QCOMPARE(registrarFalhasPendentes(), 0); // once only
        const Linha e = ler(QStringLiteral("SELECT * FROM ARVENTIS_ERRO")).primeira();
        QCOMPARE(e.texto(u"COD_ERRO"), QStringLiteral("F-0428-00013"));
        QCOMPARE(e.texto(u"ERRO"), QStringLiteral("GRAVAR_SIS_PRODUTO_CXA_MARCA"));
        QCOMPARE(e.texto(u"PSE"), QStringLiteral("4061"));
        QCOMPARE(e.texto(u"CUS"), QStringLiteral("7"));
        QCOMPARE(e.texto(u"DT_EM"), QStringLiteral("2026-03-09"));
        QCOMPARE(e.texto(u"HR_EM"), QStringLiteral("08:30:00"));
        const Linha d = ler(QStringLiteral("SELECT * FROM ARVENTIS_ERRO_RELDETALHE")).primeira();
        QCOMPARE(d.texto(u"COMPUTADOR"), QStringLiteral("PC1"));
        QCOMPARE(d.texto(u"DT_EM"), QStringLiteral("2026-03-09"));

        // Kept failures go in first, before the next one.
        QVERIFY(QFile::rename(ini, ini + QStringLiteral(".fora")));
        servicos().limpar();
        falhar(QStringLiteral("1"), QStringLiteral("98428"), QStringLiteral("F-0428-00013"), QStringLiteral("X"));
        QVERIFY(QFile::rename(ini + QStringLiteral(".fora"), ini));
        servicos().limpar();
        falhar(QStringLiteral("1"), QStringLiteral("98428"), QStringLiteral("F-0428-00013"), QStringLiteral("X"));
        QCOMPARE(ler(QStringLiteral("SELECT QTDE FROM ARVENTIS_ERRO")).primeira().texto(u"QTDE"), QStringLiteral("3"));
        QCOMPARE(ler(QStringLiteral("SELECT COUNT(*) AS N FROM ARVENTIS_ERRO_RELDETALHE")).primeira().texto(u"N"),
                 QStringLiteral("3"));
        definirRelogio({});
    }

    // A tag is recorded as the screen wrote it, whatever its length.
    void etiquetaLonga()
    {
        const QString etiqueta = QStringLiteral("F-0325-00012-PROCEDIMENTO-COPIADO-DE-OUTRA-TELA");
        falhar(QStringLiteral("1"), QStringLiteral("98403"), etiqueta, QStringLiteral("MOSTRAR_DADOS"));
        QCOMPARE(ler(QStringLiteral("SELECT COD_ERRO FROM ARVENTIS_ERRO")).primeira().texto(u"COD_ERRO"), etiqueta);
        QVERIFY(servicos().mensagens.vistas()[0].texto.contains(etiqueta));
    }

    // A broken link in an action that saves is told first as what became of the
    // save, in the program's words with the driver's after them: stored when a
    // save of the action committed and only a later statement (a refresh) lost
    // the link; not saved; or its outcome unknown. Then the error is recorded and
    // the program ends, as for any runtime error; another error gets no such box.
    void desfechoDaGravacaoContado_data()
    {
        QTest::addColumn<bool>("grava");
        // 0 a bare lost link, 1 not saved, 2 unknown, 3 another error; 4 not saved and
        // 5 unknown, each kept whole in a plain copy (as a step's wrapper keeps it);
        // 6 not saved, told again as unknown
        QTest::addColumn<int>("erro");
        QTest::addColumn<bool>("aninhado"); // the error in a guarded step run inside the saving handler
        QTest::addColumn<QString>("aviso");
        const QString driver = QStringLiteral("Lost connection to server during query");
        const QString caiuDepois = QStringLiteral("a gravação foi concluída, mas a ligação com o servidor caiu logo "
                                                  "depois; não grave de novo (") + driver + u')';
        const QString nada = QStringLiteral("a ligação com o servidor caiu e nada foi gravado; tente de novo quando o "
                                            "servidor voltar a responder (") + driver + u')';
        const QString naoFeita = GravacaoNaoFeita::texto() + QStringLiteral(" (") + driver + u')';
        const QString incerta = DesfechoDesconhecido::texto() + QStringLiteral(" (") + driver + u')';
        QTest::newRow("a refresh after a stored save") << true << 0 << false << caiuDepois;
        QTest::newRow("the screen's restart after a stored save") << true << 0 << true << caiuDepois;
        QTest::newRow("a read before any save") << false << 0 << false << nada;
        QTest::newRow("a save not stored") << false << 1 << false << naoFeita;
        QTest::newRow("a second save not stored after a first stored") << true << 1 << false << incerta;
        QTest::newRow("a save of unknown outcome") << false << 2 << false << incerta;
        QTest::newRow("a stored save, then another error") << true << 3 << false << QString();
        QTest::newRow("a save not stored, in a step's wrapper") << false << 4 << false << naoFeita;
        QTest::newRow("a save of unknown outcome, in a step's wrapper") << false << 5 << false << incerta;
        QTest::newRow("unknown after a stored save, in a step's wrapper") << true << 5 << false << incerta;
        QTest::newRow("a save not stored, told again as unknown") << false << 6 << false << incerta;
    }
    void desfechoDaGravacaoContado()
    {
        QFETCH(bool, grava);
        QFETCH(int, erro);
        QFETCH(bool, aninhado);
        QFETCH(QString, aviso);
        const ErroBanco perdida(QStringLiteral("Lost connection to server during query"), QStringLiteral("SELECT 1"),
                                QStringLiteral("08S01"), 2013);
        ui::executarGuardado({QStringLiteral("1"), QStringLiteral("98403"), QStringLiteral("F-0325-00012"),
                              QStringLiteral("BtSalvar_Click")},
                             [&] {
                                 if (grava)
                                     executarEmTransacao(QStringLiteral("ARVENTIS_LOG"), [](Conexao &c) {
                                         c.executar(QStringLiteral("UPDATE ARVENTIS_LOG SET SIT_REG = SIT_REG"));
                                     });
                                 const auto falhar = [&] {
                                     if (erro == 0)
                                         throw perdida;
                                     if (erro == 1)
                                         throw GravacaoNaoFeita(perdida);
                                     if (erro == 2)
                                         throw DesfechoDesconhecido(perdida);
                                     if (erro == 4)
                                         throw ErroBanco(GravacaoNaoFeita(perdida));
                                     if (erro == 5)
                                         throw ErroBanco(DesfechoDesconhecido(perdida));
                                     if (erro == 6)
                                         throw DesfechoDesconhecido(GravacaoNaoFeita(perdida));
                                     throw ErroBanco(QStringLiteral("falha simulada"));
                                 };
                                 if (aninhado)
                                     ui::executarGuardado({QStringLiteral("1"), QStringLiteral("98403"),
                                                           QStringLiteral("F-0325-00001"),
                                                           QStringLiteral("IDENTIFICAR_FORMULARIO")},
                                                          falhar);
                                 else
                                     falhar();
                             });
        QVERIFY(servicos().encerramento.encerrada());
        const auto &v = servicos().mensagens.vistas();
        QCOMPARE(v.size(), size_t(aviso.isEmpty() ? 2 : 3));
        if (!aviso.isEmpty()) {
            QCOMPARE(v[0].texto, aviso);
            QCOMPARE(v[0].icone, ui::Mensagens::Icone::Critico);
        }
        QVERIFY(v.back().titulo.startsWith(QStringLiteral("CIS->0002<-")));
    }

    // With no server to record the error, the save's outcome is told once, not
    // again as the driver's bare text.
    void desfechoSemBancoUmaVez()
    {
        QTemporaryDir vazio;
        const QByteArray anterior = qgetenv("ARVENTIS_HOME");
        qputenv("ARVENTIS_HOME", QFile::encodeName(vazio.path()));
        ui::executarGuardado({QStringLiteral("1"), QStringLiteral("98403"), QStringLiteral("F-0325-00012"),
                              QStringLiteral("BtSalvar_Click")},
                             [] {
                                 throw GravacaoNaoFeita(ErroBanco(QStringLiteral("Lost connection to server during query"),
                                                                  {}, QStringLiteral("08S01"), 2013));
                             });
        qputenv("ARVENTIS_HOME", anterior);
        QVERIFY(servicos().encerramento.encerrada());
        const auto &v = servicos().mensagens.vistas();
        QCOMPARE(v.size(), size_t(1));
        QCOMPARE(v[0].texto, GravacaoNaoFeita::texto() + QStringLiteral(" (Lost connection to server during query)"));
    }

    void semFalhaNadaAcontece()
    {
        bool rodou = false;
        ui::executarGuardado({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("F-0001-00001"), QStringLiteral("OK")},
                             [&] { rodou = true; });
        QVERIFY(rodou);
        QVERIFY(!servicos().encerramento.encerrada());
        QVERIFY(servicos().mensagens.vistas().empty());
    }
};

ARV_TEST_MAIN(tst_RegistroErro)
#include "tst_registro_erro.moc"
