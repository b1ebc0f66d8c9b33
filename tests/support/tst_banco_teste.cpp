// The fixture's sets of databases: whatever a test executable did to its set
// (rows, keys, tables, definitions) is undone from the templates before the next
// one, and nothing else is touched.
#include "teste_main.h"

#include "core/db/conexao.h"
#include "modelo_teste.h"
#include "tools/carga_banco.h"
#include "travas_teste.h"

#include <QMutex>

#include <atomic>
#include <thread>
#include <vector>

using namespace arv;
using namespace Qt::StringLiterals;

namespace {

QString valor(const QString &sql)
{
    db::Conexao c = teste::BancoTeste::atual().admin();
    return c.valor(sql).value_or(u"NULL"_s);
}

// Definition, next key and checksum of a table of the set and of its template.
QString retrato(const QString &chave, const QString &tabela)
{
    auto &b = teste::BancoTeste::atual();
    const QString conjunto = b.nomeBanco(chave);
    const QString modelo = carga::nomeBancoPadrao(chave, teste::prefixoModelo());
    db::Conexao c = b.admin();
    auto um = [&](const QString &banco) -> QString {
        const QString criar =
            c.consultar(u"SHOW CREATE TABLE `"_s + banco + u"`.`"_s + tabela + u'`')[0].texto(u"Create Table");
        const QString soma = teste::somasDasTabelas(c, {u'`' + banco + u"`.`"_s + tabela + u'`'}).value(banco + u'.' + tabela);
        return criar + u'\n' + soma;
    };
    const QString s = um(conjunto), m = um(modelo);
    return s == m ? u"equal"_s : s + u"\n---\n"_s + m;
}

} // namespace

class tst_BancoTeste : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Executables starting together after a template changed: one writes the
    // catalogue again while others read it; a reader never takes half of it
    // (it used to, and then left the other tables out of its set). Played on a
    // catalogue of this executable's own: made out of date thirty times, the
    // shared one would hold up every other executable starting meanwhile.
    void catalogoLidoEnquantoEscrito()
    {
        auto &b = teste::BancoTeste::atual();
        const QString catalogo = b.prefixo() + u"catalogo"_s;
        db::Conexao admin = b.admin();
        QHash<QString, int> esperado;
        for (const QString &chave : teste::chavesTeste()) {
            const QString modelo = carga::nomeBancoPadrao(chave, teste::prefixoModelo());
            esperado.insert(modelo, admin.valor(u"SELECT COUNT(*) FROM information_schema.TABLES "
                                                u"WHERE TABLE_SCHEMA = ?"_s,
                                                {modelo})
                                        ->toInt());
        }
        QCOMPARE(teste::tabelasDoCatalogo(catalogo), esperado);

        std::atomic<bool> fim{false};
        QMutex guarda;
        QStringList erros;
        auto anotar = [&](const QString &e) {
            const QMutexLocker l(&guarda);
            erros << e;
        };
        std::vector<std::thread> leitores;
        for (int i = 0; i < 8; ++i)
            leitores.emplace_back([&] {
                try {
                    while (!fim) {
                        const QHash<QString, int> lido = teste::tabelasDoCatalogo(catalogo);
                        if (lido != esperado)
                            for (auto m = esperado.cbegin(); m != esperado.cend(); ++m)
                                if (lido.value(m.key()) != m.value())
                                    anotar(u"%1: %2 of %3 tables"_s.arg(m.key()).arg(lido.value(m.key())).arg(m.value()));
                    }
                } catch (const std::exception &e) {
                    anotar(QString::fromUtf8(e.what()));
                }
            });
        try {
            for (int volta = 0; volta < 30; ++volta) {
                // As after a change of db/: every template's record is out of date.
                admin.executar(u"UPDATE `"_s + catalogo + u"`.MODELO SET VERSAO = 'anterior'"_s);
                QCOMPARE(teste::tabelasDoCatalogo(catalogo), esperado);
            }
        } catch (...) {
            fim = true;
            for (auto &t : leitores)
                t.join();
            throw;
        }
        fim = true;
        for (auto &t : leitores)
            t.join();
        QVERIFY2(erros.isEmpty(), qPrintable(erros.mid(0, 5).join(u'\n')));
    }

    void conjuntoVoltaAoModelo()
    {
        auto &b = teste::BancoTeste::atual();
        QVERIFY(b.prefixo().startsWith(u"arvt_c"_s));
        QCOMPARE(teste::sincronizarConjunto(b.prefixo()).tabelasRefeitas, 0);

        b.executarScript(u"arventis"_s,
                         u"INSERT INTO FIN_MOEDA (MOEDA_ORIGINAL, NOME_MOEDA, SIGLA) VALUES ('X', 'X', 'X');"
                         "DELETE FROM FIN_MOEDA WHERE SIGLA = 'X';"             // only the next key moved
                         "UPDATE ztr_status SET STATUS = 'MUDOU' WHERE SPS = 785;"
                         "DELETE FROM FIN_CONTA_IDTIPO WHERE IDtCTA = 7;"
                         "INSERT INTO ZTR_CEP (CEP, ENDERECO) VALUES ('00000-000', 'NOVO');"
                         "CREATE TABLE tst_sobra (ID INT);"
                         "CREATE VIEW tst_visao AS SELECT 1 AS UM;"
                         "ALTER TABLE ZTR_BAIRRO ADD COLUMN tst_extra INT;"
                         "CREATE INDEX tst_ix ON ZTR_REGIAO (REGIAO);"
                         "RENAME TABLE ZTR_PAIS TO tst_pais_fora;"
                         "DROP TABLE ZTR_UF;"_s);
        b.executarScript(u"arventis_doc"_s, u"CREATE TRIGGER tst_gatilho BEFORE INSERT ON ARVENTIS_ERRO "
                                            "FOR EACH ROW SET NEW.QTDE = 1;"_s);

        const teste::Sincronia s = teste::sincronizarConjunto(b.prefixo());
        QCOMPARE(s.tabelasApagadas, 3); // tst_sobra, tst_visao, tst_pais_fora
        QCOMPARE(s.tabelasRefeitas, 8);
        for (const QString &t : {u"fin_moeda"_s, u"ztr_status"_s, u"fin_conta_idtipo"_s, u"ztr_cep"_s, u"ztr_bairro"_s,
                                 u"ztr_regiao"_s, u"ztr_pais"_s, u"ztr_uf"_s})
            QCOMPARE(retrato(u"arventis"_s, t), u"equal"_s);
        QCOMPARE(valor(u"SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = '"_s
                       + b.nomeBanco(u"arventis"_s) + u"' AND TABLE_NAME LIKE 'tst\\_%'"_s),
                 u"0"_s);
        QCOMPARE(valor(u"SELECT COUNT(*) FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = '"_s
                       + b.nomeBanco(u"arventis_doc"_s) + u"'"_s),
                 u"0"_s);

        // Now equal: nothing more to do.
        QCOMPARE(teste::sincronizarConjunto(b.prefixo()).tabelasRefeitas, 0);
    }

    // A lock whose holder sits idle is not waited for up to the test's timeout:
    // the wait ends with the lock and its holder named. Given back, it is taken.
    void travaDeDonoParado()
    {
        auto &b = teste::BancoTeste::atual();
        const QString nome = b.prefixo() + u"trava"_s;
        db::Conexao dono = b.admin();
        QCOMPARE(dono.valor(u"SELECT GET_LOCK(?, 0)"_s, {nome}), u"1"_s);
        const QString id = dono.valor(u"SELECT CONNECTION_ID()"_s).value_or(QString());
        db::Conexao c = b.admin();
        QString erro;
        try {
            teste::tomarTrava(c, nome, 1);
        } catch (const std::runtime_error &e) {
            erro = QString::fromUtf8(e.what());
        }
        QVERIFY2(erro.contains(u"for the lock "_s + nome + u", held by connection "_s + id + u" (127.0.0.1:"_s),
                 qPrintable(erro));
        QVERIFY2(erro.contains(u", Sleep for "_s), qPrintable(erro));

        teste::largarTrava(dono, nome);
        teste::tomarTrava(c, nome, 1);
        QCOMPARE(c.valor(u"SELECT IS_USED_LOCK(?) = CONNECTION_ID()"_s, {nome}), u"1"_s);
        teste::largarTrava(c, nome);
    }

    // A set that a program started by its last holder still works in is left
    // alone, its lock not held: the executable takes another set.
    void conjuntoAindaEmUso()
    {
        auto &b = teste::BancoTeste::atual();
        const int usado = 250, livre = 251;
        const QString banco = teste::prefixoDoConjunto(usado) + u"x"_s;
        db::Conexao admin = b.admin();
        admin.executar(u"CREATE DATABASE IF NOT EXISTS `"_s + banco + u'`');
        {
            db::Conexao deixado = db::abrirPorTexto(b.textoConexao(banco));
            QVERIFY(deixado.conectado());
            db::Conexao c = b.admin();
            QVERIFY(!teste::tomarConjunto(c, usado));
            QCOMPARE(c.valor(u"SELECT IS_USED_LOCK(?) IS NULL"_s, {teste::travaDoConjunto(usado)}), u"1"_s);
            QVERIFY(teste::tomarConjunto(c, livre));
            QCOMPARE(c.valor(u"SELECT IS_USED_LOCK(?) = CONNECTION_ID()"_s, {teste::travaDoConjunto(livre)}), u"1"_s);
            teste::largarTrava(c, teste::travaDoConjunto(livre));
        }
        db::esvaziarConexoesGuardadas();
        admin.executar(u"DROP DATABASE `"_s + banco + u'`');
    }

    void arquivoSemNumero()
    {
        // A path written before db/ files carried their number still finds the file.
        auto &b = teste::BancoTeste::atual();
        b.carregarArquivo(u"arventis"_s, u"db/demo/arventis/produtos.sql"_s);
        QCOMPARE(valor(u"SELECT COUNT(*) FROM "_s + b.nomeBanco(u"arventis"_s) + u".SIS_PRODUTO"_s), u"6"_s);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 b.carregarArquivo(u"arventis"_s, u"db/demo/arventis/nao_existe.sql"_s));
    }
};

ARV_TEST_MAIN(tst_BancoTeste)
#include "tst_banco_teste.moc"
