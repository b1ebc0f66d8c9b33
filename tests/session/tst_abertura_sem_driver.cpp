// The sign-in on a machine where the ODBC driver was never registered: told
// before the sign-in reads anything, with the remedy, and the run ends with no
// system error box. An executable of its own: the driver manager reads its
// registration once per process.
#include "core/db/configuracao_ini.h"
#include "session/abertura_senha.h"

#include "teste_main.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

using namespace arv;
using namespace Qt::StringLiterals;

class tst_AberturaSemDriver : public QObject {
    Q_OBJECT

    QTemporaryDir odbcVazio_;
    QTemporaryDir instalacao_;
    QTemporaryDir pastaConfig_;

private Q_SLOTS:
    void initTestCase()
    {
        // Before the first connection of the process: no driver is registered here.
        qputenv("ODBCSYSINI", QFile::encodeName(odbcVazio_.path()));
        qputenv("ARVENTIS_HOME", QFile::encodeName(instalacao_.path()));
        QCoreApplication::setOrganizationName(u"ARVENTIS"_s);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, pastaConfig_.path());
        db::ParametrosIni p;
        p.usuario = u"arventis"_s;
        p.senha = u"arventis18"_s;
        QString motivo;
        QVERIFY2(db::escreverArquivosIni(instalacao_.path(), p, &motivo), qPrintable(motivo));
    }

    void driverNaoRegistrado()
    {
        sessao::ABERTURA_SENHA login;

        const teste::Servicos &s = teste::Servicos::atual();
        QCOMPARE(s.mensagens.vistas().size(), size_t(1));
        const QStringList linhas = s.mensagens.vistas().front().texto.split(u'\n');
        QCOMPARE(linhas.size(), 4);
        QCOMPARE(linhas[0], u"A Conexao Com o Banco de dados MYSQL , não foi aberta,INFORME AO SUPERVISOR DO SISTEMA "
                            "ARVENTIS 18"_s);
        QCOMPARE(linhas[1], u"Arquivos de configuração da pasta %1:"_s.arg(QDir::toNativeSeparators(instalacao_.path())));
        QVERIFY2(linhas[2].startsWith(u"- ARVENTIS18.INI, usuario \"arventis\": "_s), qPrintable(linhas[2]));
        QCOMPARE(linhas[3], u"O driver ODBC \"MySQL ODBC 3.51 Driver\" não está registrado neste computador: "
                            "scripts/setup o registra (em .local/odbc/odbcinst.ini, achado por ODBCSYSINI)."_s);
        QCOMPARE(s.mensagens.vistas().front().icone, ui::Mensagens::Icone::Critico);
        QVERIFY(s.encerramento.encerrada());
        QCOMPARE(s.encerramento.codigo(), 1);
        QVERIFY(login.LBLCOMPUTADOR.isEmpty());
    }
};

ARV_TEST_MAIN_SEM_BANCO(tst_AberturaSemDriver)
#include "tst_abertura_sem_driver.moc"
